function [ep, varargout] = mekolit_temperature_ep (km, ep, et, T, T0, varargin)
% MEKOLIT_TEMPERATURE_EP  Element temperature changes dT from a nodal temperature field.
%
%   ep = mekolit_temperature_ep (km, ep, et, T)
%   ep = mekolit_temperature_ep (km, ep, et, T, T0)
%
%   km, ep, et  the model as given to mekolit; et (one row per element,
%               the code in its first column; the other columns are not
%               read) names the element types.
%   T     the temperature at every node: n_node values, e.g. the solution
%         of a heat problem of the scalar field elements (3104, 3110,
%         2033 to 2088) on the same nodes.
%   T0    the temperature at which the structure is free of stress
%         (default 0): dT is T - T0.
%
%   ep    ep with the dT column of every element with a thermal strain set
%         to the temperature change at the element's centre, the nodal
%         changes interpolated by its shape functions (the mean of the two
%         ends of a bar or frame, of the corners of a linear element); a
%         uniform T gives every element exactly T - T0, and a field that
%         is linear in the element its value at the centre.  The other
%         columns, and the rows of elements without thermal strain, stay
%         as they are.  The dT column of each code (help mekolit):
%           11, 111                     bars             EA alpha dT        3
%           23                          plane frame      EI EA alpha dT ...  4
%           24                          plane frame      ... alpha dT ...   11
%           124                         space frame      ... alpha dT ...    9
%           125                         space frame      ... alpha dT ...   18
%           13036, 13044, 13066, 13416  plane continuum  t E nu st al dT     6
%           13004, 13008, 13010, 13020  solids           E nu alpha dT       4
%           15003, 15004                flat shells      t E nu al dT dTz    5
%         The temperature differences across a member or plate (dTy, dTz)
%         are not read from T.  A dT constant over each element is a first
%         order approximation of a varying field: the stresses converge as
%         the mesh is refined.
%
%   A refused call ends with mekolit:nargin or mekolit:temperatureInput
%   (an input of the wrong class or size, no element with a thermal
%   strain, node numbers outside T, or an ep row too short for its dT).
%
%   Example (the thermal stresses of a solid mesh of heated ten-node
%   tetrahedra, T the nodal temperatures of a heat solve on its nodes,
%   stress-free at 20 degrees):
%     et = repmat ([13010 10 0 0 0], rows (km), 1);
%     ep = mekolit_temperature_ep (km, repmat ([E nu alpha 0], rows (km), 1), et, T, 20);
%     z = zeros (size (xy));
%     [~, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z, et);
%     r = mekolit_results (mekolit_solve (B, f), xy, km, ep, kr, bk, z, z, z, et);
%
% See also MEKOLIT, MEKOLIT_RESULTS, MEKOLIT_TYPES.

call_counts ('mekolit_temperature_ep', nargin, 4, 5, nargout, 1);
if nargin < 5
  T0 = 0;
end
id = 'mekolit:temperatureInput';
km = check_argument (id, 'Die Koinzidenzmatrix km von mekolit_temperature_ep', km, 'numeric', 'matrix', 'finite');
ep = check_argument (id, 'Die Parametermatrix ep von mekolit_temperature_ep', ep, 'numeric', 'matrix');
et = check_argument (id, 'Die Matrix der Elementtypen et von mekolit_temperature_ep', et, 'numeric', 'matrix', ...
                     'nonempty', 'finite');
T = check_argument (id, 'Das Temperaturfeld T von mekolit_temperature_ep', T, 'numeric', 'vector', 'nonempty', ...
                    'finite');
T0 = check_argument (id, 'Die Bezugstemperatur T0 von mekolit_temperature_ep', T0, 'numeric', 'scalar', 'finite');
n_elem = size (km, 1);
if size (ep, 1) ~= n_elem || size (et, 1) ~= n_elem
  error (id, 'Die Matrizen ep und et von mekolit_temperature_ep muessen %d Zeilen haben (eine je Element).', n_elem);
end
T = T(:);
km = fix (km + 0.1);
code = fix (et(:, 1) + 0.1);
column = [11 3; 111 3; 23 4; 24 11; 124 9; 125 18; 13036 6; 13044 6; 13066 6; 13416 6; ...
          13004 4; 13008 4; 13010 4; 13020 4; 15003 5; 15004 5];
[heated, row] = ismember (code, column(:, 1));
if ~any (heated)
  error (id, 'Kein Element von mekolit_temperature_ep hat einen Elementtyp mit Temperaturdehnung.');
end
types = mekolit_types ();
[~, trow] = ismember (column(:, 1), [types.code]);
for k = unique (row(heated)).'
  t = types(trow(k));
  e = find (row == k);
  nodes = km(e, 1:min (t.nnode, size (km, 2)));
  if size (nodes, 2) < t.nnode || any (nodes(:) < 1 | nodes(:) > numel (T))
    error (id, 'Element %d von mekolit_temperature_ep: Knotennummer ausserhalb 1 bis %d (Temperaturfeld T).', ...
           e(1), numel (T));
  end
  if size (ep, 2) < column(k, 2)
    error (id, 'Element %d von mekolit_temperature_ep (Typ %d) braucht dT in Spalte %d von ep.', ...
           e(1), column(k, 1), column(k, 2));
  end
  N = shape_at (t.shape, centre (t.shape));
  Te = reshape (T(nodes), size (nodes));
  % relative to the first node, so that a uniform field gives T - T0 exactly
  ep(e, column(k, 2)) = (Te(:, 1) - T0) + (Te - Te(:, 1)) * N.';
end
end

function p = centre (shape)
% the centre of the cell in its natural coordinates
switch shape
  case {'tri3', 'tri6'}
    p = [1 1] / 3;
  case {'tet4', 'tet10'}
    p = [1 1 1] / 4;
  case {'quad4', 'quad8'}
    p = [0 0];
  case {'hex8', 'hex20'}
    p = [0 0 0];
  otherwise
    p = 0;
end
end
