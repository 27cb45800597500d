function kinds = body_load_kinds ()
% BODY_LOAD_KINDS  The element types mekolit_body_load knows, one row each.
%
%   kinds = body_load_kinds ()
%
%   A struct array with fields code, ndof, nnode, ncoord, nepar (the needs
%   of the type, as in the module's element table) and load, a function
%   F = load (X, P, w) giving the consistent nodal loads of every element
%   of the type at once: X (ne x ncoord x nnode) the coordinates of its
%   nodes, P (ne x nepar) its parameters, w (ne x ncoord) the body force
%   rho*g (per unit length of a line element, per unit volume of a
%   continuum); F (ne x ndof*nnode) in element DOF order; member_load, for
%   the frames that carry a member load, the column of ep where it starts
%   (px1), else 0.  A type reads exactly its nepar parameters, whatever
%   the columns of ep: the plane elastic types read t, E, nu (plane
%   stress), with the state fourth (11036 to 11416) and alpha, dT (13036
%   to 13416).  Adding a type
%   is one row here, and for a continuum its shape functions and
%   integration rule (see body_continuum).  A type listed with an empty
%   load (a scalar field) is refused.
rows = { ...
  10,    2, 2, 2, 1,  @body_bar, 0;
  11,    2, 2, 2, 3,  @body_bar, 0;
  15,    2, 2, 1, 3,  @body_beam1d, 0;
  17,    2, 2, 1, 4,  @body_beam1d, 0;
  10015, 2, 2, 1, 2,  @body_beam1d, 0;
  20,    3, 2, 2, 4,  @(X, P, w) body_frame2d (X, P, w, 0), 0;
  10020, 3, 2, 2, 3,  @(X, P, w) body_frame2d (X, P, w, 0), 0;
  21,    3, 2, 2, 7,  @(X, P, w) body_frame2d (X, P, w, 0), 3;
  22,    3, 2, 2, 9,  @(X, P, w) body_frame2d (X, P, w, 8), 3;
  23,    3, 2, 2, 6,  @(X, P, w) body_frame2d (X, P, w, 0), 0;
  24,    3, 2, 2, 13, @(X, P, w) body_frame2d (X, P, w, 8), 3;
  110,   3, 2, 3, 1,  @body_bar, 0;
  111,   3, 2, 3, 3,  @body_bar, 0;
  120,   6, 2, 3, 6,  @(X, P, w) body_frame3d (X, P, w, 0, 0), 0;
  121,   6, 2, 3, 7,  @(X, P, w) body_frame3d (X, P, w, 7, 0), 0;
  122,   6, 2, 3, 14, @(X, P, w) body_frame3d (X, P, w, 7, 0), 8;
  123,   6, 2, 3, 16, @(X, P, w) body_frame3d (X, P, w, 7, 15), 8;
  124,   6, 2, 3, 13, @(X, P, w) body_frame3d (X, P, w, 7, 0), 0;
  125,   6, 2, 3, 22, @(X, P, w) body_frame3d (X, P, w, 7, 15), 8;
  1036,  2, 3, 2, 3,  @(X, P, w) body_plane (X, P, w, @shape_tri3, 1, 2), 0;
  1044,  2, 4, 2, 3,  @(X, P, w) body_plane (X, P, w, @shape_quad4, 2, 2), 0;
  1066,  2, 6, 2, 3,  @(X, P, w) body_plane (X, P, w, @shape_tri6, 5, 5), 0;
  1416,  2, 8, 2, 3,  @(X, P, w) body_plane (X, P, w, @shape_quad8, 3, 4), 0;
  11036, 2, 3, 2, 4,  @(X, P, w) body_plane (X, P, w, @shape_tri3, 1, 2), 0;
  11044, 2, 4, 2, 4,  @(X, P, w) body_plane (X, P, w, @shape_quad4, 2, 2), 0;
  11066, 2, 6, 2, 4,  @(X, P, w) body_plane (X, P, w, @shape_tri6, 5, 5), 0;
  11416, 2, 8, 2, 4,  @(X, P, w) body_plane (X, P, w, @shape_quad8, 3, 4), 0;
  13036, 2, 3, 2, 6,  @(X, P, w) body_plane (X, P, w, @shape_tri3, 1, 2), 0;
  13044, 2, 4, 2, 6,  @(X, P, w) body_plane (X, P, w, @shape_quad4, 2, 2), 0;
  13066, 2, 6, 2, 6,  @(X, P, w) body_plane (X, P, w, @shape_tri6, 5, 5), 0;
  13416, 2, 8, 2, 6,  @(X, P, w) body_plane (X, P, w, @shape_quad8, 3, 4), 0;
  4003,  3, 3, 2, 3,  @(X, P, w) body_surface (X, P, w, 3), 0;
  4004,  3, 4, 2, 3,  @(X, P, w) body_surface (X, P, w, 3), 0;
  5003,  6, 3, 3, 3,  @(X, P, w) body_surface (X, P, w, 6), 0;
  5004,  6, 4, 3, 3,  @(X, P, w) body_surface (X, P, w, 6), 0;
  14003, 3, 3, 2, 5,  @(X, P, w) body_surface (X, P, w, 3), 0;
  14004, 3, 4, 2, 5,  @(X, P, w) body_surface (X, P, w, 3), 0;
  15003, 6, 3, 3, 6,  @(X, P, w) body_surface (X, P, w, 6), 0;
  15004, 6, 4, 3, 6,  @(X, P, w) body_surface (X, P, w, 6), 0;
  2033,  1, 3, 2, 2,  [], 0;  % scalar fields: nothing to weigh
  2036,  1, 6, 2, 0,  [], 0;
  2044,  1, 4, 2, 2,  [], 0;
  2066,  1, 6, 2, 2,  [], 0;
  2088,  1, 8, 2, 2,  [], 0;
  3004,  3, 4, 3, 2,  @(X, P, w) body_continuum (X, w, @(o) shape_solid ('tet4', o), 2), 0;
  3008,  3, 8, 3, 2,  @(X, P, w) body_continuum (X, w, @(o) shape_solid ('hex8', o), 2), 0;
  3010,  3, 10, 3, 2, @(X, P, w) body_continuum (X, w, @(o) shape_solid ('tet10', o), 4), 0;
  3020,  3, 20, 3, 2, @(X, P, w) body_continuum (X, w, @(o) shape_solid ('hex20', o), 3), 0;
  3104,  1, 4, 3, 1,  [], 0;  % scalar fields
  3110,  1, 10, 3, 1, [], 0;
  13004, 3, 4, 3, 4,  @(X, P, w) body_continuum (X, w, @(o) shape_solid ('tet4', o), 2), 0;
  13008, 3, 8, 3, 4,  @(X, P, w) body_continuum (X, w, @(o) shape_solid ('hex8', o), 2), 0;
  13010, 3, 10, 3, 4, @(X, P, w) body_continuum (X, w, @(o) shape_solid ('tet10', o), 4), 0;
  13020, 3, 20, 3, 4, @(X, P, w) body_continuum (X, w, @(o) shape_solid ('hex20', o), 3), 0;
};
kinds = cell2struct (rows, {'code', 'ndof', 'nnode', 'ncoord', 'nepar', 'load', 'member_load'}, 2);
end
