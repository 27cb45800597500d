function [calls, failures] = fuzz_replay (folders, oct)
% FUZZ_REPLAY  Replays the fuzz corpus folders (cell of folder names)
% through the oct-files in folder oct and the MEX files in oct/mex: every
% call of mekolit, mekolit_csc, mekolit_mass and mekolit_results at
% MEKOLIT_THREADS 1, 2, 3, 7, 15, 0 and unset must end with a mekolit:
% identifier or with its outputs, the same through both gateways and every
% thread count, to the bit (a call that ran out of memory aside: the
% threads' own buffers may be what was missing), each NaN the one quiet NaN.
% Returns the number of calls and the text of every failure.
addpath (oct, '-begin');
mex_dir = fullfile (oct, 'mex');
canonical = typecast (NaN, 'uint64');
entries = {@mekolit, @mekolit_csc, @mekolit_mass, @mekolit_results};
names = {'mekolit', 'mekolit_csc', 'mekolit_mass', 'mekolit_results'};
gateways = {'oct-file', 'MEX file'};
calls = 0;
failures = {};
state = warning ('off', 'all');
for d = 1:numel (folders)
  if isempty (folders{d})
    continue;
  end
  files = dir (folders{d});
  files = files(~[files.isdir]);
  for q = 1:numel (files)
    fid = fopen (fullfile (folders{d}, files(q).name), 'r');
    bytes = fread (fid, Inf, 'uint8=>uint8');
    fclose (fid);
    [nlhs, inputs] = fuzz_call (bytes);
    if nlhs < 0
      continue;   % an input Octave cannot hold
    end
    for e = 1:numel (entries)
      n_out = nlhs;
      if e == 3 && nlhs == 3
        n_out = 2;
      elseif e == 4
        n_out = 1;
      end
      first = [];
      for gateway = 1:2
        if gateway == 2
          addpath (mex_dir, '-begin');
        end
        for threads = {'1', '2', '3', '7', '15', '0', ''}
          setenv ('MEKOLIT_THREADS', threads{1});
          kept = outcome (entries{e}, n_out, inputs);
          calls = calls + 1;
          what = sprintf ('%s, %s, %s, MEKOLIT_THREADS "%s"', files(q).name, names{e}, gateways{gateway}, threads{1});
          if strcmp (kept{1}, 'error')
            if ~strncmp (kept{2}, 'mekolit:', 8)
              failures{end+1} = sprintf ('%s: %s (identifier "%s")', what, kept{3}, kept{2});
            end
            if strcmp (kept{2}, 'mekolit:memory')
              continue;
            end
          else
            for k = 1:rows (kept)
              bits = kept{k, 4};
              if any (bits(isnan (typecast (bits, 'double'))) ~= canonical)
                failures{end+1} = sprintf ('%s: a NaN that is not the quiet NaN', what);
              end
            end
          end
          if isempty (first)
            first = kept;
          elseif ~isequal (kept, first)
            failures{end+1} = sprintf ('%s: another outcome than at first', what);
          end
        end
        setenv ('MEKOLIT_THREADS', '');
        if gateway == 2
          rmpath (mex_dir);
        end
      end
    end
  end
end
warning (state);
end

function kept = outcome (f, nlhs, args)
 % the identifier and message, or every output's class, size and bits
 try
   out = cell (1, max (nlhs, 1));
   if nlhs == 0
     f (args{:});
     out = {};
   else
     [out{:}] = f (args{:});
   end
   kept = {};
   for k = 1:numel (out)
     x = out{k};
     if isstruct (x)
       x = struct2cell (x);
       x = vertcat (cellfun (@(y) y(:), x, 'UniformOutput', false){:});
     end
     if issparse (x)
       [i, j, v] = find (x);
       kept(end+1, :) = {'sparse', size(x), [i; j], typecast(v, 'uint64')};
     else
       kept(end+1, :) = {class(x), size(x), [], typecast(double (x(:)), 'uint64')};
     end
   end
 catch err
   kept = {'error', err.identifier, err.message};
 end
end
