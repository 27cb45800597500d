% MEKOLIT_MASS  Banded consistent mass matrix of a finite-element model.
%
%   [status, Mb] = mekolit_mass (xy, km, ep, kr, bk)
%   [status, Mb] = mekolit_mass (xy, km, ep, kr, bk, sc, li, pu, et, sf, sd)
%   [status, Mb] = mekolit_mass (n_coord, n_dof, n_enode, n_epar, n_elem, n_node, ...
%                                xy, km, ep, kr, bk, sc, li, pu, et, sf, sd)
%
%   mekolit_mass takes exactly the inputs of mekolit, in the same call forms,
%   tests them in the same order with the same messages, and returns the
%   consistent mass matrix of the model in the band layout and band width
%   of mekolit's stiffness B, so that the two belong to the same equations:
%   Mb(r, 1) is the diagonal entry M(r, r) and Mb(r, j+1) the entry M(r, r+j);
%   mekolit_sparse (Mb) gives the full sparse matrix.  Exactly two outputs
%   must be requested.  mekolit_modes solves the eigenproblem of both.
%
%   status  1, or 0 when the element buffers could not be had (Mb is then
%           all zero).
%   Mb      n_eq x w  the band of the mass matrix (w as mekolit gives it).
%
% WHICH ELEMENTS HAVE MASS
%   Only the consistent-mass variants carry mass, with mu the mass per
%   unit length in ep:
%     10015  line beam          ep = [EI mu]       DOFs w, dw/dx
%     10020  plane frame        ep = [EI EA mu]    DOFs u, v, phi
%   the line beam with the cubic beam shape functions (mu*L/420 times the
%   pattern 156, 22L, 54, -13L, 4L^2, ...), the plane frame with the same
%   bending part and the linear axial part (140, 70), turned into global
%   axes.  The rotation of a line beam is the global slope dw/dx whatever
%   the node order of the element.  Every other element type (bars, the
%   plain beams and frames, the beam on a foundation, space frames,
%   triangles, quadrilaterals) adds nothing to the mass matrix, without a
%   warning: a model may mix them, their mass is then simply not counted.
%   Degenerate elements and elements without any type warn as in mekolit.
%
% DOFS WITHOUT MASS
%   The mass of a DOF whose motion is known drops out: its row, column and
%   diagonal are zero.  These are the DOFs that mekolit eliminates: DOFs
%   fixed in kr or given a nonzero value in pu (on the DOF that carries a
%   tied group), the tied DOFs of li other than their group's highest one
%   (whose equation carries the group and its mass), and the DOF across
%   the skew direction of a skew node, whose first two DOFs are turned as
%   in mekolit.  Nodal loads bk and springs sc do not enter the mass; bk
%   is needed in the matrix form for n_dof (its column count).
%
% WHEN A CALL IS REFUSED
%   As for mekolit (help mekolit lists every message with its identifier);
%   the one message of its own:
%   mekolit:outputs     "Zwei Ausgabewerte werden von mekolit_mass erzeugt."
%                       fewer or more than two outputs requested.
%   Warnings: mekolit:elementSkipped, mekolit:noElementType as in mekolit;
%   mekolit:nonFinite for a parameter in ep or a prescribed value in pu
%   that is NaN or Inf.
%
% Example  (a cantilever of ten line beams, its lowest frequency)
%   n = 10;  L = 2;  EI = 5;  mu = 0.3;
%   xy = linspace (0, L, n+1).';  km = [(1:n).' (2:n+1).'];
%   ep = repmat ([EI mu], n, 1);
%   kr = zeros (n+1, 2);  kr(1, :) = 1;  bk = zeros (n+1, 2);
%   [~, B, ~] = mekolit (xy, km, ep, kr, bk);
%   [~, Mb] = mekolit_mass (xy, km, ep, kr, bk);
%   K = mekolit_sparse (B);  M = mekolit_sparse (Mb);
%   free = 3:2*(n+1);                     % w and dw/dx of node 1 are held
%   omega = sqrt (min (eig (full (K(free, free)), full (M(free, free)))))
%   % 1.8751^2 * sqrt (EI/(mu*L^4)) = 3.588; mekolit_modes does all this
%
% See also MEKOLIT, MEKOLIT_MODES, MEKOLIT_SPARSE.

% The function itself is the compiled mekolit_mass.oct under Octave or
% mekolit_mass.mex* under MATLAB (make_mekolit builds it); this file holds
% its help only.  Reaching it means the module has not been built yet.
error ('mekolit:notBuilt', ...
       'Das Modul mekolit_mass ist nicht uebersetzt; bitte zuerst make_mekolit aufrufen.');
