function L = export_user_fields (F, rows_needed, what, caller)
% EXPORT_USER_FIELDS  The fields of a struct given by the user.
%
%   L = export_user_fields (F, rows_needed, what, caller)
%
%   F            struct whose fields are real arrays with rows_needed rows
%                (further dimensions become columns)
%   what         'point' or 'cell', for the message
%   L            struct array with the fields name, values and kind:
%                'scalar' (one column), 'vector' (two or three, padded to
%                three by the writers that need it), 'tensor' (nine) or
%                'any'
L = struct ('name', {}, 'values', {}, 'kind', {});
if isempty (F)
  return;
end
if ~isstruct (F) || numel (F) ~= 1
  error ('mekolit:exportField', 'Die Option %s von %s ist eine Struktur mit einem Feld je Groesse.', what, caller);
end
names = fieldnames (F);
for k = 1:numel (names)
  v = F.(names{k});
  if ~(isnumeric (v) || islogical (v)) || ~isreal (v) || size (v, 1) ~= rows_needed
    error ('mekolit:exportField', ...
           'Das Feld %s der Option %s von %s braucht %d Zeilen reeller Zahlen.', ...
           names{k}, what, caller, rows_needed);
  end
  v = reshape (double (full (v)), rows_needed, []);
  kinds = {'scalar', 'vector', 'vector', 'any', 'any', 'any', 'any', 'any', 'tensor'};
  kind = 'any';
  if size (v, 2) >= 1 && size (v, 2) <= 9
    kind = kinds{size (v, 2)};
  end
  L(end+1) = struct ('name', names{k}, 'values', v, 'kind', kind);
end
end
