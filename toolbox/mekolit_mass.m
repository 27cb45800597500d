% MEKOLIT_MASS  Mass matrix of a finite-element model, banded or sparse.
%
%   [status, Mb] = mekolit_mass (xy, km, ep, kr, bk)
%   [status, Mb] = mekolit_mass (xy, km, ep, kr, bk, sc, li, pu, et, sf, sd)
%   [status, Mb] = mekolit_mass (n_coord, n_dof, n_enode, n_epar, n_elem, n_node, ...
%                                xy, km, ep, kr, bk, sc, li, pu, et, sf, sd)
%   [status, M]  = mekolit_mass (..., opts)
%
%   mekolit_mass takes exactly the inputs of mekolit, in the same call forms,
%   tests them in the same order with the same messages, and returns the
%   mass matrix of the model in the band layout and band width of
%   mekolit's stiffness B, so that the two belong to the same equations:
%   Mb(r, 1) is the diagonal entry M(r, r) and Mb(r, j+1) the entry M(r, r+j);
%   mekolit_sparse (Mb) gives the full sparse matrix.  Exactly two outputs
%   must be requested.  mekolit_modes solves the eigenproblem of both.
%
%   opts, a struct after any number of the optional inputs (it is told
%   apart by its class), with any of the fields
%     density     scalar, or one value per element (n_elem x 1): the mass
%                 per unit length of line elements (bars, beams, frames),
%                 per unit volume of the plane elements, which multiply it
%                 by their thickness t (in axisymmetry, state 2, they
%                 integrate it over the ring, 2*pi*r, the mass of the
%                 whole ring), and of the solids; finite and not
%                 negative.  Without
%                 it only 10015 and 10020 have mass (their mu in ep, which
%                 a density does not change).
%     point_mass  n_node x n_dof masses and rotary inertias, added to the
%                 diagonal of each DOF (on the DOF that carries a tied
%                 group); finite and not negative.
%     lumped      true for the lumped (diagonal) form, default false (the
%                 consistent form).
%     sparse      true for M as a sparse n_eq x n_eq matrix, both
%                 triangles, with the pattern and constraint steps of
%                 mekolit_csc (no band-width limit); its values are those of
%                 mekolit_sparse (Mb) bit for bit.
%     geometric   a displacement state u as mekolit_results takes it (the
%                 node-major vector of mekolit_solve or n_node x n_dof,
%                 finite): instead of the mass, the geometric stiffness
%                 (initial-stress matrix) Kg of that state, in the same
%                 layout and with the same DOFs of known motion taken out;
%                 each element's stresses come from its own stiffness and
%                 loads, K*u - f (the member loads and temperatures of ep
%                 included), as in mekolit_results.  Kg is linear in the
%                 state; mekolit_buckling solves (K + lambda*Kg)*x = 0.
%                 Excludes density, point_mass and lumped.  The types with
%                 a geometric stiffness: bars 10, 11, 110, 111 (N/L across
%                 the member); plane frames 20 to 24, 10020 and space
%                 frames 120 to 125 from the normal force at the member's
%                 middle (the consistent matrix of the cubic deflection,
%                 N/(30L)*(36, 3L, -36, 3L; ...), the released members
%                 with their released shape functions; space frames also
%                 N*(Iy+Iz)/(A*L) on the twist); the plane elements 1036,
%                 1044, 1066, 1416 and their codes with a state or thermal
%                 strain (the integral of t*G'*S*G under their in-plane
%                 stresses S; axisymmetry, state 2, has none and warns);
%                 the solids 3004, 3008, 3010, 3020 and their thermal codes
%                 (the same integral with the 3 x 3 stress).  Line beams
%                 (15, 17, 10015) have none and warn as skipped elements
%                 (mekolit:elementSkipped); scalar elements add nothing.
%
%   status  1, or 0 when the element buffers could not be had (Mb is then
%           all zero).
%   Mb      n_eq x w  the band of the mass matrix (w as mekolit gives it).
%
% WHICH ELEMENTS HAVE MASS
%   Every element type with inertia: the consistent matrix is the integral
%   of density*N'*N with the element's own shape functions, so that a
%   rigid translation t gives t'*M*t = the element's mass.
%     10, 110     bars: linear in every direction, density*L/6*[2 1; 1 2]
%     15, 17      line beams: the cubic beam shape functions,
%                 density*L/420*(156, 22L, 54, -13L, 4L^2, ...); the elastic
%                 foundation of 17 has no mass
%     10015       line beam with mu in ep = [EI mu], the same pattern
%     20          plane frame: axial linear, bending cubic, and the rotary
%                 inertia of the section density*I/A per unit length with
%                 I/A = EI/EA (none for EA <= 0)
%     10020       plane frame with mu in ep = [EI EA mu], without rotary
%                 inertia
%     120, 121    space frames: axial linear; bending in both planes cubic
%                 with the rotary inertia density*Iy/A and density*Iz/A;
%                 torsion linear with the polar inertia density*(Iy+Iz)/A
%                 (the polar moment of the section, not the torsion
%                 constant It, which is smaller than Iy+Iz for most
%                 sections); none for A <= 0.  A rigid rotation gives the
%                 exact moment of inertia of the member.
%     1036        constant-strain triangle, density*t*A/12 (2 on the
%                 diagonal, 1 between two nodes)
%     1416        eight-node quadrilateral, 3 x 3 Gauss points
%     1044        four-node quadrilateral, 3 x 3 Gauss points
%     1066        six-node plane triangle, the seven-point rule of degree 5
%                 (exact for straight sides)
%                 Plane strain: as plane stress (t the slice's thickness).
%                 Axisymmetry: density*N'*N*2*pi*r over the section
%                 (triangles by the seven-point rule, 1044 3 x 3, 1416
%                 4 x 4 Gauss points: exact for straight-sided elements);
%                 a node at x < 0 or an unknown state warns as in mekolit.
%     11, 111     bars with temperature: as 10, 110
%     21 to 24    plane frames with member loads, releases, temperature:
%                 as 20, from EI, EA in front; 22 and 24 with the shape
%                 functions of the released member (the released end
%                 rotation carries none of its mass; lumped as 20)
%     122 to 125  space frames with member loads, releases, temperature:
%                 as 121, from E, G, Iy, Iz, It, A, beta in front; 123 and
%                 125 with the released member's shape functions, as 22
%     3004, 13004 four-node tetrahedron, density*V/20 (2 on the diagonal,
%                 1 between two nodes)
%     3010, 13010 ten-node tetrahedron, 11 points (exact for the straight
%                 element)
%     3008, 13008 eight-node hexahedron, 2 x 2 x 2 Gauss points
%     3020, 13020 twenty-node hexahedron, 3 x 3 x 3 Gauss points
%                 (the thermal variants as the plain solids; either
%                 numbering sense gives the same positive matrix)
%   Each scalar type (2033, 2036, 2044, 2066, 2088, 3104, 3110)
%   adds nothing: a scalar field has no inertia.  Lumped: a diagonal with the
%   same total mass in every direction, never negative: the row sums for
%   bars, three-node triangles, four-node quadrilaterals, the four-node
%   tetrahedron and the eight-node hexahedron, the diagonal scaling of the
%   consistent matrix for the six-node triangle, the eight-node
%   quadrilateral (corners 3/76, mid-sides 16/76 of a square's mass, where
%   row sums would be negative), the ten-node tetrahedron and the
%   twenty-node hexahedron; line beams and frames get half the
%   member's mass per node and direction and, per rotation, density*L^3/78
%   (the diagonal scaling of the bending part) plus half the rotary inertia
%   of the section; a space frame's rotary inertias are turned into global
%   axes and their diagonal kept.  The rotation of a line beam is the
%   global slope dw/dx whatever the node order of the element.  Elements
%   of density 0 (and, without a density, all but 10015 and 10020) add
%   nothing, without a warning; degenerate elements and elements without
%   any type warn as in mekolit.
%
% DOFS WITHOUT MASS
%   The mass of a DOF whose motion is known drops out: its row, column and
%   diagonal are zero.  These are the DOFs that mekolit eliminates: DOFs
%   fixed in kr or given a nonzero value in pu (on the DOF that carries a
%   tied group), the tied DOFs of li other than their group's highest one
%   (whose equation carries the group and its mass), and the DOF across
%   the skew direction of a skew node, whose first two DOFs are turned as
%   in mekolit (point masses are added before the turn).  Nodal loads bk
%   and springs sc do not enter the mass; bk is needed in the matrix form
%   for n_dof (its column count).
%
% WHEN A CALL IS REFUSED
%   As for mekolit (help mekolit lists every message with its identifier);
%   the one message of its own:
%   mekolit:outputs     "Zwei Ausgabewerte werden von mekolit_mass erzeugt."
%                       fewer or more than two outputs requested.
%   mekolit:massOption  "Unbekanntes Feld opts.<name> fuer mekolit_mass: ...",
%                       "Die Optionen von mekolit_mass muessen eine einzelne
%                       Struktur (1 x 1) sein.", "Die Option opts.lumped
%                       (opts.sparse) muss true oder false sein.",
%                       "Der Zustand opts.geometric muss ... Werte ...
%                       haben." (the wrong size), "... reell und endlich
%                       sein ..." (NaN or Inf), "Die Option opts.geometric
%                       ... schliesst density, point_mass und lumped aus."
%   mekolit:massDensity opts.density not real numeric, of the wrong size,
%                       negative, NaN or Inf (the message names the value).
%   mekolit:pointMass   opts.point_mass not real numeric, not n_node x n_dof,
%                       negative, NaN or Inf (the message names node and DOF).
%   The model's inputs are tested first, then the options.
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
%   % The same with the plain line beam (code 15) and a density, sparse:
%   ep15 = repmat ([EI 0 0], n, 1);
%   [~, M15] = mekolit_mass (xy, km, ep15, kr, bk, struct ('density', mu, 'sparse', true));
%
% See also MEKOLIT, MEKOLIT_MODES, MEKOLIT_SPARSE.

% The function itself is the compiled mekolit_mass.oct under Octave or
% mekolit_mass.mex* under MATLAB (make_mekolit builds it); this file holds
% its help only.  Reaching it means the module has not been built yet.
error ('mekolit:notBuilt', ...
       'Das Modul mekolit_mass ist nicht uebersetzt; bitte zuerst make_mekolit aufrufen.');
