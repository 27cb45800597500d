function v = msh_whole (v, lo, hi, file, name)
% MSH_WHOLE  Counts, tags or flags of a mesh file: whole numbers lo..hi.
%
%   v = msh_whole (v, lo, hi, file, name)
%
%   Refuses the file as malformed in its section $name unless every value
%   of v is a whole number from lo to hi (NaN and Inf are not); a count
%   checked against what is left of the section cannot lie about it.
if ~all (v(:) >= lo & v(:) <= hi & v(:) == fix (v(:)))
  msh_malformed (file, name);
end
end
