function call_counts (name, n_in, fewest, most, n_out, most_out)
% CALL_COUNTS  Refuses a call with too few or too many inputs or outputs.
%
%   call_counts (name, nargin, fewest, most)
%   call_counts (name, nargin, fewest, most, nargout, most_out)
%
%   The counts of the toolbox function name are checked before anything
%   else, so that the caller gets the function's own identifiers:
%   mekolit:nargin when nargin lies outside fewest..most (most may be Inf),
%   mekolit:nargout when nargout is above most_out.
if n_in < fewest || n_in > most
  if most == fewest
    range = sprintf ('%d', fewest);
  elseif isinf (most)
    range = sprintf ('mindestens %d', fewest);
  else
    range = sprintf ('%d bis %d', fewest, most);
  end
  error ('mekolit:nargin', '%s erwartet %s Eingabewerte, nicht %d.', name, range, n_in);
end
if nargin > 4 && n_out > most_out
  error ('mekolit:nargout', '%s gibt hoechstens %d Ausgabewerte, nicht %d.', name, most_out, n_out);
end
end
