function [X, n_coord, km, kind, nn, T, S, Pu, Cu] = export_inputs (caller, xy, km, args)
% EXPORT_INPUTS  The inputs of a writer (mekolit_vtk, mekolit_write_msh), read and checked.
%
%   The writer checks its input count (call_counts) first.
%
%   [X, n_coord, km, kind, nn, T, S, Pu, Cu] = export_inputs (caller, xy, km, args)
%
%   caller   the writer's name, for its messages
%   args     its inputs after file, xy, km: the state and the options
%   X ... T  the mesh as export_mesh gives it
%   S        the states (export_states)
%   Pu, Cu   the user's point and cell fields (export_user_fields)
[u, opt] = export_options (args, caller);
if isstruct (u)
  % the fields of mekolit_results: numeric, the values at element nodes
  % (stress, flux, shell_forces) n_elem x n_enode x c, the others matrices
  names = fieldnames (u);
  for k = 1:numel (names)
    for j = 1:numel (u)
      rule = {'matrix'};
      if any (strcmp (names{k}, {'stress', 'flux', 'shell_forces'}))
        rule = {};
      end
      u(j).(names{k}) = check_argument ('mekolit:exportResults', ...
                                        sprintf ('Das Feld %s des Ergebnisses u von %s', names{k}, caller), ...
                                        u(j).(names{k}), 'numeric', rule{:});
    end
  end
elseif issparse (u)
  u = full (u);
end
[X, n_coord, km, kind, nn, T] = export_mesh (xy, km, opt.et, caller);
n_node = size (X, 1);
n_elem = size (km, 1);
Pu = export_user_fields (opt.point, n_node, 'point', caller);
Cu = export_user_fields (opt.cell, n_elem, 'cell', caller);
S = export_states (u, n_node, opt.dof, opt.modes, caller);
end
