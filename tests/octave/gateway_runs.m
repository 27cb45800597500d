function results = gateway_runs (folder, calls, name)
% GATEWAY_RUNS  Runs calls of a compiled function of the module in folder.
%
%   results = gateway_runs (folder, calls, name) makes each call calls{k} =
%   {nout, args} as [out{1:nout}] = name (args{:}) (name 'mekolit' when not
%   given) with folder first on the path (so that name is the oct-file or
%   the MEX file there, under its own name) and restores the path
%   afterwards. results{k} holds file (what name was), out (the outputs),
%   message and identifier of an error ('' for none), warnings (the text
%   the call printed) and warning_id (the identifier of its last warning,
%   '' for none).
  if nargin < 3
    name = 'mekolit';
  end
  saved = path ();
  restore = onCleanup (@() path (saved));
  addpath (folder, '-begin');
  file = which (name);
  results = cell (size (calls));
  for k = 1:numel (calls)
    [nout, args] = calls{k}{:};
    r = struct ('file', file, 'out', {{}}, 'message', '', 'identifier', '', 'warnings', '', 'warning_id', '');
    lastwarn ('', '');
    out = cell (1, nout);
    try
      if nout == 0
        r.warnings = evalc ('feval (name, args{:});');
      else
        r.warnings = evalc ('[out{:}] = feval (name, args{:});');
      end
      r.out = out;
    catch err
      r.message = err.message;
      r.identifier = err.identifier;
    end
    [~, r.warning_id] = lastwarn ();
    results{k} = r;
  end
end
