% MEKOLIT_CSC  Sparse global stiffness matrix and load vector of a finite-element model.
%
%   [status, K, f] = mekolit_csc (xy, km, ep, kr, bk)
%   [status, K, f] = mekolit_csc (xy, km, ep, kr, bk, sc, li, pu, et, sf, sd)
%   [status, K, f] = mekolit_csc (n_coord, n_dof, n_enode, n_epar, n_elem, n_node, ...
%                                 xy, km, ep, kr, bk, sc, li, pu, et, sf, sd)
%
%   mekolit_csc takes exactly the inputs of mekolit, tests them in the same
%   order with the same messages and identifiers, uses the same element
%   types and imposes supports, prescribed displacements, tied DOFs, skew
%   supports and springs in the same way (see help mekolit).  It returns
%   the system as a sparse matrix instead of a band:
%
%   status  1 x 1        1 when the system was assembled; 0 when the element
%                        work space could not be had (K then stores nothing).
%   K       n_eq x n_eq  real sparse symmetric stiffness matrix with both
%                        triangles stored, as \, chol, eigs and spy expect;
%                        n_eq = n_node*n_dof, DOFs numbered node-major.
%   f       n_eq x 1     load vector, the f of mekolit.
%
%   Every stored value of K is the band entry of mekolit at the same
%   position, bit for bit, and K is mekolit_sparse (B) of that band: the
%   entries that are zero, among them the couplings that the supports and
%   the other constraints clear, are not stored (in Octave K keeps the room
%   they took, nzmax (K) >= nnz (K), so that its arrays are handed over
%   without a copy).  No band is formed, so
%   there is no band-width limit: only memory and the index range of the
%   host bound the model.  The elements are computed on several threads
%   (MEKOLIT_THREADS, as for mekolit); the result is the same for every
%   thread count.
%
% BAND OR SPARSE
%   mekolit (band): line structures, beams, frames and narrow strips, whose
%     band is narrow and mostly full; the band needs no index arrays.
%   mekolit_csc (sparse): two- and three-dimensional meshes, as gmsh makes
%     them, whose band would be wide and mostly empty: the band of a square
%     mesh grows like n_eq^1.5, K like n_eq.
%   mekolit_renumber makes both smaller and faster (a narrower band, a
%   better ordered K).  mekolit_solve takes either.
%
%   Interrupts (Ctrl-C), memory and NaN values as for mekolit (help mekolit):
%   an interrupted or failed call gives back all it held; under MATLAB the
%   MEX interface cannot see Ctrl-C.
%
% Example  (a plate of eight-node quadrilaterals meshed by gmsh):
%   [xy, km] = mekolit_read_msh ('plate.msh', 'quad8');
%   ...                                  % ep, kr, bk as for mekolit
%   [status, K, f] = mekolit_csc (xy, km, ep, kr, bk);
%   u = reshape (mekolit_solve (K, f), 2, []).';
%
% See also MEKOLIT, MEKOLIT_SOLVE, MEKOLIT_SPARSE, MEKOLIT_RENUMBER,
%   MEKOLIT_READ_MSH.

% The module itself is the compiled mekolit_csc.mex (or mekolit_csc.mex*
% under MATLAB); this file holds its help only.  Reaching it means the
% module has not been built yet.
error ('mekolit:notBuilt', ...
       'Das Modul mekolit_csc ist nicht uebersetzt; bitte zuerst make_mekolit aufrufen.');
