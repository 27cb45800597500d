function kinds = body_load_kinds ()
% BODY_LOAD_KINDS  The element types mekolit_body_load knows, one row each.
%
%   kinds = body_load_kinds ()
%
%   A struct array, one element per type of the module's element table
%   (mekolit_types), with fields code, ndof, nnode, ncoord, nepar (the
%   needs of the type) and load, a function F = load (X, P, w) giving the
%   consistent nodal loads of every element of the type at once: X (ne x
%   ncoord x nnode) the coordinates of its nodes, P (ne x nepar) its
%   parameters, w (ne x ncoord) the body force rho*g (per unit length of a
%   line element, per unit volume of a continuum); F (ne x ndof*nnode) in
%   element DOF order; member_load, for the frames that carry a member
%   load, the column of ep where it starts (px1), else 0; roll, the column
%   of the section's roll angle of a space frame, else 0; state, the column
%   of the plane state of a plane elastic type, else 0.  A type reads
%   exactly its nepar parameters, whatever the columns of ep.  The routine
%   of each type is the one its row of the table names (bar, beam1d,
%   frame2d, frame3d, plane, continuum, surface: the files body_<name>.m), with the
%   release and roll columns of the frames, and for a continuum its shape
%   functions (shape_<shape>.m, shape_solid.m) and integration rule, so a
%   type added to the table needs nothing here.  A type listed with an
%   empty load (a scalar field) is refused.
types = mekolit_types ();
kinds = struct ('code', {types.code}, 'ndof', {types.ndof}, 'nnode', {types.nnode}, ...
                'ncoord', {types.ncoord}, 'nepar', {types.nepar}, 'load', [], ...
                'member_load', {types.member_load}, 'roll', {types.roll}, 'state', {types.state});
for k = 1:numel (types)
  kinds(k).load = load_of (types(k));
end
end

function f = load_of (t)
% The load routine of type t, [] for none.
switch t.load
  case 'bar'
    f = @body_bar;
  case 'beam1d'
    f = @body_beam1d;
  case 'frame2d'
    f = @(X, P, w) body_frame2d (X, P, w, t.release);
  case 'frame3d'
    f = @(X, P, w) body_frame3d (X, P, w, t.roll, t.release);
  case 'plane'
    shape = str2func (['shape_' t.shape]);
    f = @(X, P, w) body_plane (X, P, w, shape, t.body_rule, t.body_ring_rule);
  case 'continuum'
    f = @(X, P, w) body_continuum (X, w, @(o) shape_solid (t.shape, o), t.body_rule);
  case 'surface'
    f = @(X, P, w) body_surface (X, P, w, t.ndof);
  otherwise
    f = [];
end
end
