function [names, X, shape, kind] = result_cases (id, who, cases)
% RESULT_CASES  The values of k load cases as columns, field by field.
%
%   [names, X, shape, kind] = result_cases (id, who, cases)
%
%   cases  an n_eq x k matrix (one column per case), an n_node x n_dof x k
%          array, a struct array of k results of mekolit_results, or a
%          cell of k such results
%   names  the fields of the results ({''} for an array)
%   X      per field, the values of every case as a column (numel x k)
%   shape  per field, the size of one case's value
%   kind   'array2', 'array3' or 'struct'
%   A refusal is error (id, ...) with who (the caller's name) in the text.
if iscell (cases)
  if isempty (cases) || ~all (cellfun (@(c) isstruct (c) && numel (c) == 1, cases(:)))
    error (id, 'Die Lastfaelle von %s sind keine Ergebnisse von mekolit_results.', who);
  end
  cases = [cases{:}];
end
if isstruct (cases)
  if isempty (cases)
    error (id, 'Die Lastfaelle von %s sind leer.', who);
  end
  kind = 'struct';
  names = fieldnames (cases);
  k = numel (cases);
  X = cell (numel (names), 1);
  shape = cell (numel (names), 1);
  for f = 1:numel (names)
    shape{f} = size (cases(1).(names{f}));
    X{f} = zeros (prod (shape{f}), k);
    for c = 1:k
      x = cases(c).(names{f});
      if ~(isnumeric (x) || islogical (x)) || ~isreal (x) || issparse (x) || ~isequal (size (x), shape{f})
        error (id, 'Das Feld %s der Lastfaelle von %s ist nicht in jedem Fall eine reelle Matrix derselben Groesse.', ...
               names{f}, who);
      end
      X{f}(:, c) = double (x(:));
    end
  end
  return;
end
cases = check_argument (id, ['Die Lastfaelle von ' who], cases, 'numeric', 'nonempty');
names = {''};
if ndims (cases) == 2
  kind = 'array2';
  shape = {[size(cases, 1), 1]};
  X = {cases};
elseif ndims (cases) == 3
  kind = 'array3';
  shape = {[size(cases, 1), size(cases, 2)]};
  X = {reshape(cases, [], size (cases, 3))};
else
  error (id, 'Die Lastfaelle von %s haben mehr als drei Dimensionen.', who);
end
end
