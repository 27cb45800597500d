function [bk, ep, varargout] = mekolit_body_load (xy, km, ep, rho, g, et, bk, varargin)
% MEKOLIT_BODY_LOAD  Consistent nodal loads of self weight (a body force rho*g).
%
%   bk = mekolit_body_load (xy, km, ep, rho, g)
%   bk = mekolit_body_load (xy, km, ep, rho, g, et)
%   bk = mekolit_body_load (xy, km, ep, rho, g, et, bk)
%   [bk, ep] = mekolit_body_load (...)
%
%   xy, km, ep, et  the model as given to mekolit (et may be [] or left
%                   out: the type then follows from the model dimensions,
%                   n_dof being the columns of bk when it is given).
%   rho   the density, one value for all elements or one per element:
%           line elements (bars, beams, frames)  mass per unit length;
%           plane elements (1036, 1044, 1066,    mass per unit volume, the
%           1416, with the state 11036 to        thickness t from ep; in
%           11416, heated 13036 to 13416)        axisymmetry (state 2 in
%                                                the fourth column of the
%                                                codes with a state) the
%                                                load of the whole ring,
%                                                rho*g*2*pi*r over the
%                                                section, t not read;
%           plates and shells (4003 to 5004,     mass per unit volume, the
%           14003 to 15004)                      thickness t from ep;
%           solids                               mass per unit volume.
%   g     the acceleration in global axes, one value per coordinate:
%         [0 -9.81] for a plane model with y up, [0 0 -9.81] for a space
%         model with z up; for line beams (one coordinate) the one value
%         along +w; for plates in the plane three values, the third along
%         their normal z (w), e.g. [0 0 -9.81]; for an axisymmetric section [0 -9.81] with the axis
%         (y) up (a first value is a radial body force).
%   bk    the nodal loads to add to (n_node x n_dof); default zeros, n_dof
%         that of the element types of the model.
%
%   Each element's loads are the integral of its shape functions times
%   rho*g: the weight itself at the nodes for a continuum, and for a line
%   element rho*g*L split as a uniform load: half to each end of a bar;
%   for beams and frames also the end moments +-w*L^2/12 (w the part of
%   rho*g across the member), and where a frame's end is released (codes
%   22, 24, 123, 125) the end forces of the pinned member (5/8 and 3/8,
%   w*L^2/8 at the fixed end; w*L/2 and no moments when both are
%   released), so that bk acts exactly as the member load would.  The
%   loads of all elements sum to the total weight, rho*g times the total
%   length (volume).
%
%   With two outputs, the frames that carry a member load (codes 21, 22,
%   24, 122, 123, 125) get their weight added to that member load in ep
%   instead of bk, in the member's own mode (per member length, per
%   length of projection, or in its local axes), so that mekolit_results
%   includes it in their end forces and diagrams, as for any member load;
%   bk then holds the other elements' loads (and those of a member whose
%   mode cannot carry it: mode 1 on a member parallel to a component of
%   rho*g).  With one output, every element's loads go to bk: the
%   displacements and reactions are the same, but the end forces of a
%   beam or frame then leave out the fixed-end part of its weight, which
%   sits at its nodes instead.
%
%   Element types: every type of mekolit except the scalar field types
%   (2033, 2036, 2044, 2066, 2088, and the scalar tetrahedra 3104, 3110),
%   which have no displacements to load.
%   The plane elastic types take ep with 3, 4 or 6 columns as mekolit does.
%
%   Example (a plane frame under its own weight, steel HEB 300: 117 kg/m,
%   forces in kN; examples/pitched_portal.m)
%     bk = mekolit_body_load (xy, km, ep, 117, [0 -9.81e-3], [], bk);
%     [bk, ep] = mekolit_body_load (xy, km, ep, 117, [0 -9.81e-3], [], bk);
%
% See also MEKOLIT, MEKOLIT_EDGE_LOAD, MEKOLIT_RESULTS.

if nargin < 5
  error ('mekolit:bodyLoad', 'mekolit_body_load braucht mindestens xy, km, ep, rho und g.');
end
call_counts ('mekolit_body_load', nargin, 5, 7, nargout, 2);
if nargin < 6
  et = [];
end
what = {'Die Koordinatenmatrix xy', 'Die Koinzidenzmatrix km', 'Die Parametermatrix ep', 'Die Dichte rho', ...
        'Die Beschleunigung g', 'Die Matrix der Elementtypen et', 'Die Belastungsmatrix bk'};
given = {xy, km, ep, rho, g, et};
if nargin >= 7
  given{7} = bk;
end
for i = 1:numel (given)
  check_argument ('mekolit:bodyLoad', [what{i} ' von mekolit_body_load'], given{i}, 'numeric', 'matrix');
end
check_argument ('mekolit:bodyLoad', 'Die Koinzidenzmatrix km von mekolit_body_load', km, 'finite');
xy = double (xy);  km = fix (double (km) + 0.1);  ep = double (ep);
[n_node, n_coord] = size (xy);
[n_elem, n_enode] = size (km);
n_epar = size (ep, 2);
if size (ep, 1) ~= n_elem
  error ('mekolit:bodyLoad', 'Die Parametermatrix ep muss %d Zeilen haben (eine je Element).', n_elem);
end
rho = double (rho(:));
if numel (rho) == 1
  rho = repmat (rho, n_elem, 1);
elseif numel (rho) ~= n_elem
  error ('mekolit:bodyLoad', 'Die Dichte rho braucht einen Wert oder %d Werte (einen je Element).', n_elem);
end
g = double (g(:)).';
% a plate in the plane takes its weight across it: g may name a third,
% out-of-plane component (z)
gz = 0;
across = n_coord == 2 && numel (g) == 3;
if across
  gz = g(3);
  g = g(1:2);
end
if numel (g) ~= n_coord
  error ('mekolit:bodyLoad', 'Die Beschleunigung g braucht %d Werte (einen je Koordinate).', n_coord);
end

kinds = body_load_kinds ();
table = [[kinds.code]; [kinds.ndof]; [kinds.nnode]; [kinds.ncoord]; [kinds.nepar]].';
n_dof = [];
if nargin >= 7
  n_dof = size (bk, 2);
  if ~isnumeric (bk) || size (bk, 1) ~= n_node
    error ('mekolit:bodyLoad', 'Die Belastungsmatrix bk muss %d Zeilen haben.', n_node);
  end
  bk = double (bk);
end

% the type of every element
code = zeros (n_elem, 1);
if ~isempty (et)
  et = fix (double (et) + 0.1);
  if size (et, 1) ~= n_elem
    error ('mekolit:bodyLoad', 'Die Matrix der Elementtypen et muss %d Zeilen haben.', n_elem);
  end
  code = et(:, 1);
end
if any (code == 0)
  fit = table(:, 3) == n_enode & table(:, 4) == n_coord & table(:, 5) == n_epar;
  if ~isempty (n_dof)
    fit = fit & table(:, 2) == n_dof;
  end
  if nnz (fit) > 1 && isempty (n_dof)
    % without bk the plane continuum, not the plate of the same shape
    % (whose three DOFs bk or et name)
    fit = fit & ~(table(:, 2) == 3 & table(:, 3) >= 3 & table(:, 4) == 2);
  end
  if nnz (fit) ~= 1
    error ('mekolit:bodyLoad', ['Der Elementtyp folgt nicht eindeutig aus den Modelldimensionen; ' ...
                                'bitte et oder bk angeben.']);
  end
  code(code == 0) = table(fit, 1);
end
[known, row] = ismember (code, table(:, 1));
weighable = known;
with_load = ~cellfun (@isempty, {kinds.load});
weighable(known) = with_load(row(known));
if ~all (weighable)
  bad = find (~weighable, 1);
  error ('mekolit:bodyLoad', 'Element %d: fuer den Elementtyp %d gibt es keine Eigenlast.', bad, code(bad));
end
need = table(row, :);
if across && ~any (need(:, 2) == 3 & need(:, 3) >= 3 & need(:, 4) == 2)
  error ('mekolit:bodyLoad', 'Die Beschleunigung g braucht %d Werte (einen je Koordinate).', n_coord);
end
if isempty (n_dof)
  n_dof = max (need(:, 2));
  bk = zeros (n_node, n_dof);
end
misfit = find (need(:, 2) > n_dof | need(:, 3) > n_enode | need(:, 4) > n_coord | need(:, 5) > n_epar, 1);
if ~isempty (misfit)
  error ('mekolit:bodyLoad', 'Element %d: Elementtyp %d passt nicht zu den Modelldimensionen.', ...
         misfit, code(misfit));
end

for k = unique (row).'
  kind = kinds(k);
  elems = find (row == k);
  nodes = km(elems, 1:kind.nnode);
  if any (nodes(:) < 1 | nodes(:) > n_node)
    bad = elems(find (any (nodes < 1 | nodes > n_node, 2), 1));
    error ('mekolit:bodyLoad', 'Element %d: Knotennummer liegt nicht zwischen 1 und %d (Koinzidenzmatrix km).', ...
           bad, n_node);
  end
  X = zeros (numel (elems), kind.ncoord, kind.nnode);
  for i = 1:kind.nnode
    X(:, :, i) = xy(nodes(:, i), 1:kind.ncoord);
  end
  params = kind.nepar;  % exactly its own: the columns beyond are padding
  if kind.state > 0
    body_plane_check (elems, ep(elems, kind.state), X);
  end
  w = rho(elems) * g(1:kind.ncoord);
  if kind.ndof == 3 && kind.ncoord == 2 && kind.nnode >= 3   % plates: the weight along z
    w = rho(elems) * gz;
  end
  if nargout > 1 && kind.member_load > 0
    [add, ok] = body_as_member_load (X, ep(elems, :), w, kind.member_load, kind.roll);
    cols = kind.member_load + (0:2 * kind.ncoord - 1);
    ep(elems(ok), cols) = ep(elems(ok), cols) + add(ok, :);
    elems = elems(~ok);  nodes = nodes(~ok, :);  X = X(~ok, :, :);  w = w(~ok, :);
    if isempty (elems)
      continue;
    end
  end
  F = kind.load (X, ep(elems, 1:params), w);
  % scatter at once: DOF a of local node i to column a of node nodes(:, i)
  node = kron (nodes, ones (1, kind.ndof));
  dof = repmat (1:kind.ndof, numel (elems), kind.nnode);
  bk = bk + accumarray ([node(:), dof(:)], F(:), [n_node, n_dof]);
end
end

function body_plane_check (elems, state, X)
% The states of plane elastic elements, and their radii in axisymmetry.
bad = find (~ismember (state, [0 1 2]), 1);
if ~isempty (bad)
  error ('mekolit:bodyLoad', 'Element %d: der Zustand %g in Spalte 4 von ep ist nicht 0, 1 oder 2.', ...
         elems(bad), state(bad));
end
r = reshape (X(:, 1, :), numel (elems), []);
bad = find (state == 2 & any (r < 0, 2), 1);
if ~isempty (bad)
  error ('mekolit:bodyLoad', 'Element %d: ein Knoten liegt rotationssymmetrisch bei x = r < 0.', elems(bad));
end
end
