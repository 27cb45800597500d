function [nn, dim] = msh_element_type (t)
% MSH_ELEMENT_TYPE  Nodes per element and dimension of gmsh element types.
%
%   [nn, dim] = msh_element_type (t)
%
%   t    array of gmsh element type numbers
%   nn   nodes per element, NaN for a type gmsh does not define
%   dim  0 (point), 1 (line), 2 (surface) or 3 (volume); NaN if unknown
table = [1 2 1; 2 3 2; 3 4 2; 4 4 3; 5 8 3; 6 6 3; 7 5 3; 8 3 1; 9 6 2; ...
         10 9 2; 11 10 3; 12 27 3; 13 18 3; 14 14 3; 15 1 0; 16 8 2; ...
         17 20 3; 18 15 3; 19 13 3; 20 9 2; 21 10 2; 22 12 2; 23 15 2; ...
         24 15 2; 25 21 2; 26 4 1; 27 5 1; 28 6 1; 29 20 3; 30 35 3; 31 56 3];
nn = nan (size (t));
dim = nan (size (t));
[hit, k] = ismember (t, table(:, 1));
nn(hit) = table(k(hit), 2);
dim(hit) = table(k(hit), 3);
end
