function [out, varargout] = mekolit_combine (cases, factors, varargin)
% MEKOLIT_COMBINE  Combinations of load cases with factors.
%
%   out = mekolit_combine (cases, factors)
%
%   cases    the k load cases of one model, as
%              u   an n_eq x k matrix, one column per case (the solution
%                  of mekolit_solve for a load f of k columns), or an
%                  n_node x n_dof x k array;
%              r   a struct array (or a cell) of k results of
%                  mekolit_results, one per case.
%   factors  k x c, column j the factors of combination j, one per case
%            (a row or column of k values is one combination).
%
%   out      the c combinations: for u an n_eq x c matrix (n_node x n_dof
%            x c array); for r a 1 x c struct array of results with the
%            same fields, each the sum of the cases' fields times their
%            factors, added in the order of the cases:
%              out(:, j) = factors(1, j) * u(:, 1) + factors(2, j) * u(:, 2) + ...
%            Displacements, reactions, end forces and stresses are linear
%            in the loads, so the sum is the result of the combined load;
%            von_mises is not: it is computed anew from the combined
%            nodal_stress (help mekolit_results gives its formula).
%
%   A refused call ends with mekolit:nargin, mekolit:combineCases (cases
%   neither a real array nor results with fields of the same size in
%   every case) or mekolit:combineFactors (factors not a finite real
%   matrix with one row per case).
%
%   Example (dead load G and live load Q as two columns of f; the ultimate
%   combination 1.35 G + 1.5 Q and the characteristic one G + Q):
%     u = mekolit_solve (B, [fG, fQ]);
%     uc = mekolit_combine (u, [1.35 1; 1.5 1]);
%     rc = mekolit_combine ([rG, rQ], [1.35; 1.5]);
%     e = mekolit_envelope (mekolit_combine ([rG, rQ], [1.35 1 1; 1.5 1.5 0]));
%
% See also MEKOLIT_ENVELOPE, MEKOLIT_SOLVE, MEKOLIT_RESULTS.

call_counts ('mekolit_combine', nargin, 2, 2, nargout, 1);
[names, X, shape, kind] = result_cases ('mekolit:combineCases', 'mekolit_combine', cases);
k = size (X{1}, 2);
factors = check_argument ('mekolit:combineFactors', 'Die Faktoren von mekolit_combine', factors, ...
                          'numeric', 'matrix', 'nonempty', 'finite');
if isvector (factors) && numel (factors) == k
  factors = factors(:);
end
if size (factors, 1) ~= k
  error ('mekolit:combineFactors', 'Die Faktoren von mekolit_combine brauchen %d Zeilen (eine je Lastfall).', k);
end
n_comb = size (factors, 2);
Y = cell (size (X));
for f = 1:numel (X)
  Y{f} = zeros (size (X{f}, 1), n_comb);
  for j = 1:n_comb
    acc = factors(1, j) * X{f}(:, 1);
    for c = 2:k
      acc = acc + factors(c, j) * X{f}(:, c);
    end
    Y{f}(:, j) = acc;
  end
end
switch kind
  case 'array2'
    out = Y{1};
  case 'array3'
    out = reshape (Y{1}, [shape{1}, n_comb]);
  otherwise
    out = repmat (cell2struct (cell (numel (names), 1), names, 1), 1, n_comb);
    for j = 1:n_comb
      for f = 1:numel (names)
        out(j).(names{f}) = reshape (Y{f}(:, j), shape{f});
      end
      if isfield (out, 'von_mises') && isfield (out, 'nodal_stress')
        out(j).von_mises = von_mises (out(j).nodal_stress, out(j).von_mises);
      end
    end
end
end

function v = von_mises (s, v)
% von Mises' stress of the nodal stresses s, as mekolit_results gives it
switch size (s, 2)
  case 4
    v = sqrt (s(:, 1) .^ 2 - s(:, 1) .* s(:, 2) + s(:, 2) .^ 2 + 3 * s(:, 3) .^ 2 + s(:, 4) .^ 2 ...
              - s(:, 4) .* (s(:, 1) + s(:, 2)));
  case 6
    v = sqrt (((s(:, 1) - s(:, 2)) .^ 2 + (s(:, 2) - s(:, 3)) .^ 2 + (s(:, 3) - s(:, 1)) .^ 2) / 2 ...
              + 3 * (s(:, 4) .^ 2 + s(:, 5) .^ 2 + s(:, 6) .^ 2));
end
end
