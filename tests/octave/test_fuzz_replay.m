## The fuzz corpus replayed through the oct-files and the MEX files (the fuzz
## target itself drives the MEX gateway on the module's own mx layer only):
## every call of mekolit, mekolit_csc, mekolit_mass and mekolit_results, at
## MEKOLIT_THREADS 1, 2, 3, 7, 15 and unset, ends with a mekolit: identifier
## or with its outputs, the same through both gateways and every thread
## count, to the bit, each NaN the one quiet NaN. MEKOLIT_FUZZ_CORPUS names
## further corpus folders (separated by pathsep), such as build-fuzz/corpus.

%!function kept = outcome (f, nlhs, args)
%!  % the identifier and message, or every output's class, size and bits
%!  try
%!    out = cell (1, max (nlhs, 1));
%!    if nlhs == 0
%!      f (args{:});
%!      out = {};
%!    else
%!      [out{:}] = f (args{:});
%!    end
%!    kept = {};
%!    for k = 1:numel (out)
%!      x = out{k};
%!      if isstruct (x)
%!        x = struct2cell (x);
%!        x = vertcat (cellfun (@(y) y(:), x, 'UniformOutput', false){:});
%!      end
%!      if issparse (x)
%!        [i, j, v] = find (x);
%!        kept(end+1, :) = {'sparse', size(x), [i; j], typecast(v, 'uint64')};
%!      else
%!        kept(end+1, :) = {class(x), size(x), [], typecast(double (x(:)), 'uint64')};
%!      end
%!    end
%!  catch err
%!    kept = {'error', err.identifier, err.message};
%!  end
%!endfunction

%!function t = ifelse_text (c, a, b)
%!  if c
%!    t = a;
%!  else
%!    t = b;
%!  end
%!endfunction

%!test
%! here = fileparts (which ('test_fuzz_replay'));
%! folders = [{fullfile(here, '..', '..', 'fuzz', 'corpus')}, strsplit(getenv ('MEKOLIT_FUZZ_CORPUS'), pathsep)];
%! oct = fileparts (which ('mekolit'));
%! mex_dir = fullfile (oct, 'mex');
%! canonical = typecast (NaN, 'uint64');
%! entries = {@mekolit, @mekolit_csc, @mekolit_mass, @mekolit_results};
%! calls = 0;
%! state = warning ('off', 'all');
%! unwind_protect
%!   for d = 1:numel (folders)
%!     if isempty (folders{d})
%!       continue;
%!     end
%!     files = dir (folders{d});
%!     files = files(~[files.isdir]);
%!     for q = 1:numel (files)
%!       fid = fopen (fullfile (folders{d}, files(q).name), 'r');
%!       bytes = fread (fid, Inf, 'uint8=>uint8');
%!       fclose (fid);
%!       [nlhs, inputs] = fuzz_call (bytes);
%!       for e = 1:numel (entries)
%!         n_out = nlhs;
%!         if e == 3 && nlhs == 3
%!           n_out = 2;
%!         elseif e == 4
%!           n_out = 1;
%!         end
%!         first = [];
%!         for gateway = 1:2
%!           if gateway == 2
%!             addpath (mex_dir, '-begin');
%!           end
%!           unwind_protect
%!             for threads = {'1', '2', '3', '7', '15', ''}
%!               setenv ('MEKOLIT_THREADS', threads{1});
%!               kept = outcome (entries{e}, n_out, inputs);
%!               calls = calls + 1;
%!               what = sprintf ('%s, %s, %s, MEKOLIT_THREADS "%s"', files(q).name, func2str (entries{e}), ...
%!                               ifelse_text (gateway == 1, 'oct-file', 'MEX file'), threads{1});
%!               if strcmp (kept{1}, 'error')
%!                 assert (strncmp (kept{2}, 'mekolit:', 8), '%s: %s (%s)', what, kept{3}, kept{2});
%!               else
%!                 for k = 1:rows (kept)
%!                   bits = kept{k, 4};
%!                   nan = isnan (typecast (bits, 'double'));
%!                   assert (all (bits(nan) == canonical), '%s: a NaN that is not the quiet NaN', what);
%!                 end
%!               end
%!               if isempty (first)
%!                 first = kept;
%!               else
%!                 assert (isequal (kept, first), '%s: another outcome than at first', what);
%!               end
%!             end
%!           unwind_protect_cleanup
%!             setenv ('MEKOLIT_THREADS', '');
%!             if gateway == 2
%!               rmpath (mex_dir);
%!             end
%!           end_unwind_protect
%!         end
%!       end
%!     end
%!   end
%! unwind_protect_cleanup
%!   warning (state);
%! end_unwind_protect
%! assert (calls > 0);
