function msh_malformed (file, name)
% MSH_MALFORMED  Refuses a mesh file whose section $name cannot be read.
error ('mekolit:mshMalformed', ...
       'Die Netzdatei %s ist fehlerhaft (Abschnitt $%s).', file, name);
end
