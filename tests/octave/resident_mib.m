function r = resident_mib ()
% RESIDENT_MIB  The resident memory of this Octave process in MiB (Linux).
  t = fileread ('/proc/self/status');
  r = sscanf (t(strfind (t, 'VmRSS:') + 6:end), '%f', 1) / 1024;
end
