function v = check_argument (id, what, v, varargin)
% CHECK_ARGUMENT  Refuses an input of the wrong class, shape or value.
%
%   v = check_argument (id, what, v, rule, ...)
%
%   id      the caller's identifier (mekolit:...), for the error
%   what    the input in words, as the message's subject, e.g.
%           'Die Koordinatenmatrix xy von mekolit_vtk'
%   v       the input
%   rule    one or more of (tested in the order given, the first one that
%           fails decides the message):
%             'numeric'   a real, full, numeric or logical array; v comes
%                         back as double
%             'char'      a character row (a name, a title)
%             'matrix'    at most two dimensions
%             'vector'    a vector (or a single value)
%             'scalar'    a single value
%             'nonempty'  at least one value
%             'finite'    no NaN or Inf
%             'integer'   whole numbers only
%             'positive'  values above zero
%   Every check is one test of the whole array, made before the caller
%   does any work; a refusal is error (id, '<what> <what is wrong>.').
for k = 1:numel (varargin)
  rule = varargin{k};
  switch rule
    case 'numeric'
      ok = (isnumeric (v) || islogical (v)) && isreal (v) && ~issparse (v);
      text = 'ist keine reelle numerische Matrix';
    case 'char'
      ok = ischar (v) && (isempty (v) || size (v, 1) == 1) && ndims (v) == 2;
      text = 'ist kein Text';
    case 'matrix'
      ok = ndims (v) == 2;
      text = 'hat mehr als zwei Dimensionen';
    case 'vector'
      ok = ndims (v) == 2 && (size (v, 1) == 1 || size (v, 2) == 1);
      text = 'ist kein Vektor';
    case 'scalar'
      ok = numel (v) == 1;
      text = 'ist kein einzelner Wert';
    case 'nonempty'
      ok = ~isempty (v);
      text = 'ist leer';
    case 'finite'
      ok = all (isfinite (v(:)));
      text = 'enthaelt NaN oder Inf';
    case 'integer'
      ok = all (v(:) == fix (v(:)));
      text = 'enthaelt Werte, die keine ganzen Zahlen sind';
    case 'positive'
      ok = all (v(:) > 0);
      text = 'enthaelt Werte, die nicht positiv sind';
    otherwise
      error ('mekolit:checkRule', 'Unbekannte Pruefregel %s.', rule);
  end
  if ~ok
    error (id, '%s %s.', what, text);
  end
  if strcmp (rule, 'numeric')
    v = double (v);
  end
end
end
