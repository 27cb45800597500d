function [v, varargout] = mekolit_version (varargin)
% MEKOLIT_VERSION  Version of mekolit.
%
%   v = mekolit_version ()
%
%   v  the version as a character row 'major.minor.patch', e.g. '0.1.0'.
%
%   The version is set in one place, the VERSION line of the help of
%   mekolit (help mekolit shows it); this function reads it from there, and
%   the package description made by "make dist" is written from the same
%   line.  An installed package (pkg list) therefore reports the same
%   version as mekolit_version.
%
%   Example:
%     disp (['mekolit ' mekolit_version()])
%
% See also MEKOLIT.

call_counts ('mekolit_version', nargin, 0, 0, nargout, 1);
persistent found
if isempty (found)
  file = fullfile (fileparts (mfilename ('fullpath')), 'mekolit.m');
  text = fileread (file);
  token = regexp (text, '\n% VERSION +(\d+\.\d+\.\d+)', 'tokens', 'once');
  if isempty (token)
    error ('mekolit:noVersion', 'Die Hilfe von mekolit in %s hat keine Zeile VERSION.', file);
  end
  found = token{1};
end
v = found;

%!test
%! v = mekolit_version ();
%! assert (! isempty (regexp (v, '^\d+\.\d+\.\d+$', 'once')), v);
%! % help mekolit shows the same version, also with the module built
%! assert (! isempty (strfind (help ('mekolit'), ['VERSION  ' v])));
