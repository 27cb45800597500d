function results = gateway_runs (folder, calls)
% GATEWAY_RUNS  Runs mekolit calls through the compiled function in folder.
%
%   results = gateway_runs (folder, calls) makes each call calls{k} =
%   {nout, args} as [out{1:nout}] = mekolit (args{:}) with folder first on
%   the path (so that mekolit is the oct-file or the MEX file there, under
%   its own name) and restores the path afterwards. results{k} holds file
%   (what mekolit was), out (the outputs), message and identifier of an
%   error ('' for none), warnings (the text the call printed) and
%   warning_id (the identifier of its last warning, '' for none).
  saved = path ();
  restore = onCleanup (@() path (saved));
  addpath (folder, '-begin');
  file = which ('mekolit');
  results = cell (size (calls));
  for k = 1:numel (calls)
    [nout, args] = calls{k}{:};
    r = struct ('file', file, 'out', {{}}, 'message', '', 'identifier', '', 'warnings', '', 'warning_id', '');
    lastwarn ('', '');
    out = cell (1, nout);
    try
      if nout == 0
        r.warnings = evalc ('mekolit (args{:});');
      else
        r.warnings = evalc ('[out{:}] = mekolit (args{:});');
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
