function types = mekolit_types ()
% MEKOLIT_TYPES  The element types of mekolit, one record per type.
%
%   types = mekolit_types ()
%
%   types  a struct array, one element per element type of the module's
%          table, in increasing code order, with the fields
%     code         the type code (help mekolit)
%     name         what the type is, in a word or three
%     ndof         DOFs per node, nnode nodes, ncoord coordinates per node
%     nnode        and nepar parameters it reads (exactly these: columns
%     ncoord       of ep beyond are padding)
%     nepar
%     mass         1 when mekolit_mass has a mass routine for it, else 0
%     result       1 when mekolit_results computes its results, else 0
%     shape        its cell: 'line', 'tri3', 'quad4', 'tri6', 'quad8',
%                  'tet4', 'tet10', 'hex8' or 'hex20' ('' for none)
%     dim          the cell's dimension: 1 line, 2 surface, 3 volume
%     vtk          the VTK cell type; vtk_order its node order, VTK's
%     vtk_order    node k being local node vtk_order(k)
%     gmsh         the gmsh element type; gmsh_order likewise
%     gmsh_order
%     load         the routine of its self weight (mekolit_body_load):
%                  'bar', 'beam1d', 'frame2d', 'frame3d', 'plane',
%                  'continuum', or '' where there is nothing to weigh
%     body_rule    the integration rule of that load for a continuum (and
%     body_ring_rule  in axisymmetry), 0 for none
%     member_load  the columns of ep where a member load starts (px1), the
%     release      first end release (r1), the section's roll angle
%     roll         (beta) and the plane state: 0 where the type has none
%     state
%     section      its results in mekolit_results: 'end_forces' (line
%                  elements), 'stress', 'flux', 'solid_stress',
%                  'solid_flux'
%
%   The writers (mekolit_vtk, mekolit_write_msh), mekolit_body_load and
%   mekolit_plot read their cells, loads and shapes from this table, so a
%   type added to the module reaches them without a change to the
%   toolbox.
%
%   Example:
%     t = mekolit_types ();
%     t([t.code] == 3020)        % the twenty-node hexahedron
%     [t(~[t.mass]).code]        % the types without mass (scalar fields)
%
% See also MEKOLIT, MEKOLIT_BODY_LOAD, MEKOLIT_VTK.

% The function itself is compiled (mekolit_types.oct, built by
% make_mekolit); this file holds its help.
error ('mekolit:notBuilt', ...
       'Das Modul mekolit_types ist nicht uebersetzt; bitte zuerst make_mekolit aufrufen.');
