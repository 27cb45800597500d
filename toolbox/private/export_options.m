function [u, opt] = export_options (args, caller)
% EXPORT_OPTIONS  The state and the name-value options of the writers.
%
%   [u, opt] = export_options (args, caller)
%
%   args   the inputs after file, xy, km: an optional state u (anything
%          but a name), then pairs of option name and value
%   opt    fields point, cell, modes, dof, et ([] where not given)
u = [];
if ~isempty (args) && ~ischar (args{1})
  u = args{1};
  args = args(2:end);
end
opt = struct ('point', [], 'cell', [], 'modes', [], 'dof', [], 'et', []);
if mod (numel (args), 2) ~= 0
  error ('mekolit:exportOption', 'Optionen von %s kommen paarweise: Name, Wert.', caller);
end
for k = 1:2:numel (args)
  name = args{k};
  if ~ischar (name) || size (name, 1) ~= 1
    error ('mekolit:exportOption', 'Der Name der Option Nr. %d von %s ist kein Text.', (k + 1) / 2, caller);
  end
  if ~isfield (opt, lower (name))
    error ('mekolit:exportOption', 'Unbekannte Option von %s: %s.', caller, name);
  end
  opt.(lower (name)) = args{k+1};
end
what = @(name) sprintf ('Die Option %s von %s', name, caller);
if ~isempty (opt.modes)
  opt.modes = check_argument ('mekolit:exportModes', what ('modes'), opt.modes, 'numeric', 'vector', 'finite');
end
if ~isempty (opt.dof)
  opt.dof = check_argument ('mekolit:exportSolution', what ('dof'), opt.dof, 'numeric', 'scalar', 'finite', ...
                            'integer', 'positive');
end
if ~isempty (opt.et)
  opt.et = check_argument ('mekolit:exportType', what ('et'), opt.et, 'numeric', 'matrix', 'finite');
end
end
