function [e, varargout] = mekolit_envelope (cases, varargin)
% MEKOLIT_ENVELOPE  The largest and smallest value of every result over load cases.
%
%   e = mekolit_envelope (cases)
%
%   cases  load cases or combinations of one model, as mekolit_combine
%          takes and gives them: an n_eq x k matrix (one column per case),
%          an n_node x n_dof x k array, or a struct array (a cell) of k
%          results of mekolit_results.
%
%   e      a struct with the fields
%            max       the largest value over the cases, entry by entry
%            min       the smallest
%            max_case  the case (1..k) that gives it, the first one of
%            min_case  equal values; 0 where every case is NaN
%          for u arrays of one case's size (n_eq x 1, n_node x n_dof); for
%          r structs with the fields of the results, each field the
%          envelope of that field (von_mises the largest of the cases'
%          own, not that of an enveloped stress).  NaN in some cases is
%          passed over; where every case is NaN, max and min are NaN.
%
%   A refused call ends with mekolit:nargin or mekolit:envelopeCases
%   (cases neither a real array nor results with fields of the same size
%   in every case).
%
%   Example (the extreme end moments of a frame over three combinations):
%     rc = mekolit_combine ([rG, rQ, rW], [1.35 1.35 1; 1.5 0 1.5; 0 1.5 0.9]);
%     e = mekolit_envelope (rc);
%     [e.max.end_forces(:, [3 6]), e.min.end_forces(:, [3 6])]
%
% See also MEKOLIT_COMBINE, MEKOLIT_RESULTS.

call_counts ('mekolit_envelope', nargin, 1, 1, nargout, 1);
[names, X, shape, kind] = result_cases ('mekolit:envelopeCases', 'mekolit_envelope', cases);
part = struct ('max', {cell(size (X))}, 'min', {cell(size (X))}, 'max_case', {cell(size (X))}, ...
               'min_case', {cell(size (X))});
for f = 1:numel (X)
  [hi, ihi] = max (X{f}, [], 2);
  [lo, ilo] = min (X{f}, [], 2);
  none = all (isnan (X{f}), 2);
  ihi(none) = 0;
  ilo(none) = 0;
  part.max{f} = reshape (hi, shape{f});
  part.min{f} = reshape (lo, shape{f});
  part.max_case{f} = reshape (ihi, shape{f});
  part.min_case{f} = reshape (ilo, shape{f});
end
for w = {'max', 'min', 'max_case', 'min_case'}
  if strcmp (kind, 'struct')
    e.(w{1}) = cell2struct (part.(w{1}), names, 1);
  else
    e.(w{1}) = part.(w{1}){1};
  end
end
end
