function [xy, km, r, varargout] = mekolit_renumber (xy, km, varargin)
% MEKOLIT_RENUMBER  Node numbering with a narrow band (reverse Cuthill-McKee).
%
%   [xy, km, r] = mekolit_renumber (xy, km)
%   [xy, km, r, kr, bk, ...] = mekolit_renumber (xy, km, kr, bk, ...)
%
%   Renumbers the nodes by reverse Cuthill-McKee on the graph in which two
%   nodes are joined when they belong to one element, so that the band
%   width of mekolit's matrix, (largest node-number difference within an
%   element + 1) * n_dof, becomes small.  Elements keep their order, so ep
%   and et stay as they are.  The ordering is compiled (mekolit_node_order)
%   and takes less time than mekolit_csc on the same mesh; each connected
%   part of a mesh is ordered from the best of a few starts at its two
%   ends (the narrowest band wins), and nodes that no element names get
%   the last numbers.
%
%   Which solve it serves: the band.  Renumber before mekolit and the band
%   solver (mekolit_solve with the band B), whose time and memory grow
%   with the band width.  For mekolit_csc and the sparse solve it is no
%   fill-reducing ordering, and needs none: the sparse Cholesky
%   factorization (CHOLMOD) orders the equations itself, by minimum degree
%   and, on large three-dimensional meshes, by nested dissection (METIS),
%   whatever numbering it is given.  There the renumbering serves the
%   assembly: mekolit_csc of a mesh numbered at random took 2.4 times as
%   long as of the same mesh renumbered (1.3e5 equations of ten-node
%   tetrahedra), so renumber a mesh that arrives numbered without order.
%
%   xy, km  coordinates and incidences as for mekolit (zeros in km are
%           fillers and stay zeros); returned renumbered.
%   kr, bk, ...  any node-wise inputs (kr, bk, sc, li, pu, the skew flags
%           and the skew data): each given as a matrix with one row per
%           node, or as a vector of one value per node.  Returned with
%           their rows in the new order, in the order given.
%   r       struct of the renumbering:
%             perm         new node i is the user's node perm(i)
%             iperm        the user's node k is new node iperm(k)
%             band_before  band width of the user's numbering
%             band_after   band width of the new numbering
%             back         function handle: back(u) brings a solution of
%                          the renumbered model (node-major vector, or a
%                          matrix with one row per node) back to the user's
%                          numbering
%           Band widths count equations, with n_dof taken from the columns
%           of the first node-wise input (1 without one); tied DOFs (li) are
%           not counted.  When reverse Cuthill-McKee would not narrow the
%           band, the numbering is kept (perm = 1:n_node).
%   Called with fewer than three outputs, it prints both band widths.
%
%   Example:
%     [xy2, km2, r, kr2, bk2] = mekolit_renumber (xy, km, kr, bk);
%     [status, B, f] = mekolit (xy2, km2, ep, kr2, bk2);
%     u = r.back (mekolit_solve (B, f));     % in the original numbering
%
% See also MEKOLIT, MEKOLIT_CSC, MEKOLIT_READ_MSH.

call_counts ('mekolit_renumber', nargin, 2, inf, nargout, 3 + nargin - 2);
check_argument ('mekolit:renumberInput', 'Die Koordinatenmatrix xy von mekolit_renumber', xy, 'numeric', 'matrix');
km = check_argument ('mekolit:renumberNodes', 'Die Koinzidenzmatrix km von mekolit_renumber', km, ...
                     'numeric', 'matrix', 'finite');
n = size (xy, 1);
if ~(isnumeric (km) || islogical (km)) || ~isreal (km) || issparse (km) || ndims (km) > 2
  error ('mekolit:renumberNodes', 'Die Koinzidenzmatrix km muss eine reelle numerische Matrix sein.');
end
for k = 1:numel (varargin)
  A = varargin{k};
  if ~isempty (A) && size (A, 1) ~= n && ~(isvector (A) && numel (A) == n)
    error ('mekolit:renumberInput', ...
           'Knotenbezogene Eingabe Nr. %d muss eine Zeile je Knoten haben (%d Zeilen).', k + 2, n);
  end
end
n_dof = 1;
if ~isempty (varargin) && size (varargin{1}, 1) == n
  n_dof = size (varargin{1}, 2);
end

% The compiled numbering (mekolit_node_order): perm, both bands in nodes,
% and km in the new numbering.
[perm, before, after, km] = mekolit_node_order (km, n);
iperm = zeros (1, n);
iperm(perm) = 1:n;
before = before * n_dof;
after = after * n_dof;

xy = xy(perm, :);
varargout = cell (1, numel (varargin));
for k = 1:numel (varargin)
  A = varargin{k};
  if size (A, 1) == n
    varargout{k} = A(perm, :);
  elseif isvector (A) && numel (A) == n
    varargout{k} = reshape (A(perm), size (A));
  else
    varargout{k} = A;
  end
end
r = struct ('perm', perm, 'iperm', iperm, 'band_before', before, ...
            'band_after', after, 'back', @(u) back_permute (u, perm));
if nargout < 3
  fprintf ('Bandbreite: %d vor, %d nach der Umnummerierung.\n', before, after);
end
end

function u = back_permute (u, perm)
% A solution of the renumbered model in the user's numbering.
n = numel (perm);
if size (u, 1) == n
  u(perm, :) = u;
  return;
end
if mod (numel (u), n) ~= 0
  error ('mekolit:renumberSolution', 'Der Loesungsvektor passt nicht zu %d Knoten.', n);
end
[m, k] = size (u);
U = reshape (u, m / n, n, k);
U(:, perm, :) = U;
u = reshape (U, m, k);
end

%!test
%! % a chain of four bars numbered 1-4-2-5-3: node differences up to 3
%! xy = [0 0; 2 0; 4 0; 1 0; 3 0];
%! km = [1 4; 4 2; 2 5; 5 3];
%! kr = [1 1; 0 1; 0 1; 0 1; 0 1];
%! bk = [0 0; 0 0; 6 0; 0 0; 0 0];
%! li = (1:5).';                          % one value per node
%! [xy2, km2, r, kr2, bk2, li2] = mekolit_renumber (xy, km, kr, bk, li);
%! assert (r.band_before, 8);
%! assert (r.band_after, 4);
%! assert (sort (r.perm), 1:5);
%! assert (r.iperm(r.perm), 1:5);
%! assert (xy2, xy(r.perm, :));
%! assert (xy2(km2), xy(km));            % every element joins the same points
%! assert (kr2, kr(r.perm, :));
%! assert (bk2, bk(r.perm, :));
%! assert (li2, li(r.perm));
%! % the solution comes back as a vector and as rows per node
%! [~, B, f] = mekolit (xy2, km2, ones (4, 1), kr2, bk2);
%! u = r.back (mekolit_solve (B, f));
%! assert (u(1:2:end), 6 * xy(:, 1), 1e-12);
%! assert (r.back (reshape (mekolit_solve (B, f), 2, []).'), reshape (u, 2, []).', 1e-12);
%!test
%! % a numbering that is already best stays; fillers 0 in km stay 0
%! xy = [0 0; 1 0; 2 0];
%! km = [1 2 0; 2 3 0];
%! [~, km2, r] = mekolit_renumber (xy, km);
%! assert (r.perm, 1:3);
%! assert (km2, km);
%! assert (r.band_before, 2);
%!test
%! % with fewer than three outputs the band widths are printed
%! out = evalc ('[a, b] = mekolit_renumber ([0 0; 1 0; 2 0], [1 3; 3 2]);');
%! assert (! isempty (strfind (out, 'Bandbreite: 3 vor, 2 nach')));
%!error <Eingabe Nr. 3> mekolit_renumber ([0 0; 1 0], [1 2], zeros (3, 2))
%!error <ausserhalb 1 bis 2> mekolit_renumber ([0 0; 1 0], [1 3])
