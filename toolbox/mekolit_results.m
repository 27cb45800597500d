% MEKOLIT_RESULTS  Reactions, member forces, stresses and gradients after the solve.
%
%   r = mekolit_results (u, xy, km, ep, kr, bk)
%   r = mekolit_results (u, xy, km, ep, kr, bk, sc, li, pu, et, sf, sd)
%   r = mekolit_results (u, n_coord, n_dof, n_enode, n_epar, n_elem, n_node, ...
%                        xy, km, ep, kr, bk, ...)
%
%   u is the solution of the system mekolit built: the node-major vector
%   that mekolit_solve returns (n_node*n_dof values) or an n_node x n_dof
%   matrix, one row per node.  The model follows exactly as it was given to
%   mekolit, in either call form, and is read with the same checks and
%   messages (an input is named by its position in this call, u being
%   number 1).  The element matrices and loads are those of mekolit itself,
%   so the results belong to the very system that was solved.
%
%   Tied DOFs need not be filled in u (mekolit_solve without li leaves
%   them 0): each takes the value of its group.  At a skew support the
%   first two entries of u are, as mekolit_solve returns them, along and
%   across the skew angle; r gives them in x and y.
%
% FIELDS OF r (n = n_node, m = n_elem; units those of the model: with N and
% mm, forces in N, moments in N*mm, stresses in N/mm^2)
%   displacements  n x n_dof  u in global axes, tied DOFs filled in.
%   reactions      n x n_dof  the force (moment) that each support,
%                  prescribed displacement and skew support exerts on the
%                  structure, in global axes, in the node's DOF order; 0
%                  at every other DOF.  With the nodal loads bk, the line
%                  loads of the elements and spring_forces they are in
%                  equilibrium: bk + reactions + spring_forces plus the
%                  element loads sum to zero force and zero moment (a beam
%                  on an elastic foundation, code 17, gives the rest to its
%                  foundation).  A group of tied DOFs carries one reaction,
%                  reported at its lowest supported DOF.
%   spring_forces  n x n_dof  the force each spring sc exerts on its node,
%                  -sc*u (a spring on a DOF with a prescribed displacement
%                  holds nothing of its own: its force is in the reaction).
%   axial          m x 1   normal force of plane and space bars and frames,
%                  tension positive, at the member's middle; NaN for
%                  other element types.
%   end_forces     m x 12  member end forces in local member axes: the
%                  forces and moments that the nodes exert on the member,
%                  node 1 then node 2, each in the element's DOF order,
%                  the fixed-end parts of line and member loads included,
%                  net of a free thermal strain, exactly 0 at a released
%                  end's released DOFs; NaN-padded:
%                    plane bar    N1 N2                 (N1 = -N2 = -axial)
%                    line beam    V1 M1 V2 M2           (along w; M about the
%                                  local axis from node 1 to node 2, so it
%                                  changes sign for a member numbered from
%                                  the larger x)
%                    plane frame  N1 V1 M1 N2 V2 M2     (x along the member
%                                  from node 1 to 2, y turned +90 degrees)
%                    space bar    N1 N2
%                    space frame  N1 Vy1 Vz1 T1 My1 Mz1 N2 ... Mz2 (the
%                                  member's axes: x along it, y horizontal,
%                                  z = x cross y; along global z, y = global y)
%                  The internal forces along a member follow: N(0) = -N1,
%                  N(L) = N2; V(0) = V1, V(L) = -V2; M(0) = -M1, M(L) = M2
%                  (M positive where a beam sags under a downward load).
%   stress         m x 8 x 4  stresses (sx, sy, txy, s4) of the plane
%                  elastic elements at their nodes in km's order, net of
%                  the thermal strain; s4 is 0 in plane stress, sz in plane
%                  strain, the hoop stress in axisymmetry (then sx, sy,
%                  txy are sr, sz, trz).  Constant-strain triangles give
%                  the one value at their three nodes; eight- and four-node
%                  quadrilaterals extrapolate from their 3 x 3 (2 x 2)
%                  Gauss points; six-node plane triangles take the value
%                  at each node.  NaN-padded, NaN for other types.
%                  Tension positive.
%   nodal_stress   n x 4   the mean of stress over the elements at a node
%                  (NaN at nodes without such elements).
%   von_mises      n x 1   sqrt(sx^2 - sx*sy + sy^2 + 3*txy^2 + s4^2 -
%                  s4*(sx + sy)) of nodal_stress.
%   flux           m x 8 x 2  scalar field elements: the gradient
%                  (d/dx, d/dy) of the field at the element's nodes
%                  (times -k it is the flux), NaN-padded.
%   nodal_flux     n x 2   its mean over the elements at a node.
%   Models with solid elements (codes 3004 to 3110, 13004 to 13020) have instead, with e
%   the node count of their largest solid element (4, 8, 10 or 20):
%   stress         m x e x 6  (sx, sy, sz, txy, tyz, tzx) at the element's
%                  nodes in km's order, from the Gauss points: constant
%                  for four-node tetrahedra, the linear field of the four
%                  points of ten-node ones, the trilinear and triquadratic
%                  fields of the 2 x 2 x 2 and 3 x 3 x 3 points of
%                  hexahedra, evaluated at the nodes; with thermal strain
%                  (codes 13004 to 13020) D*(strain - alpha*dT in x, y,
%                  z); NaN-padded.
%   nodal_stress   n x 6   its mean over the elements at a node.
%   von_mises      n x 1   sqrt(((sx-sy)^2 + (sy-sz)^2 + (sz-sx)^2)/2
%                  + 3*(txy^2 + tyz^2 + tzx^2)) of nodal_stress.
%   flux           m x e x 3  scalar tetrahedra: the gradient (d/dx, d/dy,
%                  d/dz) of the field at the element's nodes, in the same
%                  way (times -k it is the heat flux).
%   nodal_flux     n x 3   its mean over the elements at a node.
%   Plates and shells (codes 4003, 4004, 5003, 5004):
%   shell_forces   m x 4 x 8  the forces per unit width at each corner in
%                  the element's own axes (plates: the global x, y; shells:
%                  x along the edge 1-2, z the normal of the corner order,
%                  help mekolit): nx, ny, nxy (membrane, 0 for plates), mx,
%                  my, mxy (moments, the integrals of sigma*z through the
%                  thickness: negative where the side at -z is in tension,
%                  as under a load against the normal), qx, qy (shear
%                  forces, from the moments' slopes); NaN elsewhere.
%                  The stress at the surfaces z = +-t/2 is n/t +- 6*m/t^2,
%                  at the middle n/t.
%   nodal_shell_forces  n x 8  their mean over the elements at a node
%                  (for shells meaningful where the elements' axes agree).
%   Elements without results (a code without routine, a degenerate
%   element: zero length, collinear corners, a folded quadrilateral or
%   solid, a solid of zero volume) give
%   NaN rows; a NaN in u gives NaN where it reaches.
%
% WHEN A CALL IS REFUSED
%   mekolit:outputs    more than one output requested.
%   mekolit:inputSize  'Der Verschiebungsvektor u muss ... Werte ...': u has
%                      neither n_node*n_dof values (a vector) nor n_node rows
%                      and n_dof columns, e.g. a displacement vector of
%                      another model or only some of its columns.
%   every message of mekolit about the model inputs.  Interrupts (Ctrl-C)
%   and memory as for mekolit (help mekolit): an interrupted or failed call
%   gives back all it held; under MATLAB the MEX interface cannot see Ctrl-C.
%
%   Example:
%     [status, B, f] = mekolit (xy, km, ep, kr, bk);
%     u = mekolit_solve (B, f);
%     r = mekolit_results (u, xy, km, ep, kr, bk);
%     disp (r.reactions);
%     mekolit_plot (xy, km, r, 'diagram', 'M');
%
% See also MEKOLIT, MEKOLIT_SOLVE, MEKOLIT_PLOT, MEKOLIT_EDGE_LOAD.

% The function itself is compiled (mekolit_results.mex, built by
% make_mekolit); this file holds its help.
error ('mekolit:notBuilt', ...
       'Das Modul mekolit_results ist nicht uebersetzt; bitte zuerst make_mekolit aufrufen.');
