function pre_install (desc)
% PRE_INSTALL  Stops pkg install early, with the remedy, when mekolit cannot be compiled.
%
%   pre_install (desc)
%
%   pkg install calls this before it builds src/.  The compiled functions
%   need mkoctfile, the compiler wrapper of Octave's development files,
%   which a plain Octave installation lacks; without it the build would end
%   in an error that does not say what to install.
%
%   desc  the package description struct pkg hands over (its name is used
%         in the message).

  bindir = __octave_config_info__ ('bindir');
  wrapper = fullfile (bindir, 'mkoctfile');
  if ~exist (wrapper, 'file')
    error ('mekolit:noMkoctfile', ...
           ['%s: installing this package compiles its module with mkoctfile, ', ...
            'which was not found (%s).\nmkoctfile comes with Octave''s development ', ...
            'files; on Debian or Ubuntu install them with\n  sudo apt-get install octave-dev\n', ...
            'and run pkg install again.'], desc.name, wrapper);
  end
end
