% MEKOLIT  Banded global stiffness matrix and load vector of a finite-element model.
%
%   [status, B, f] = mekolit (xy, km, ep, kr, bk)
%   [status, B, f] = mekolit (xy, km, ep, kr, bk, sc, li, pu, et, sf, sd)
%   [status, B, f] = mekolit (n_coord, n_dof, n_enode, n_epar, n_elem, n_node, ...
%                             xy, km, ep, kr, bk, sc, li, pu, et, sf, sd)
%
%   mekolit assembles the global system of a structural or field model from
%   plain matrices and imposes supports, prescribed displacements, tied DOFs,
%   skew supports and springs, so that K*u = f can be solved as it comes
%   (mekolit_solve does that). Units are free; use one consistent set
%   (e.g. N, mm, N/mm^2).  Exactly three outputs must be requested.
%
% CALL FORMS
%   Matrix form: the first input is the coordinate matrix xy (any size other
%     than 1 x 1).  The model dimensions come from the sizes of the inputs:
%       n_node  = rows of xy      n_coord = columns of xy
%       n_elem  = rows of km      n_enode = columns of km
%       n_epar  = columns of ep   n_dof   = columns of bk
%     At least the five inputs xy, km, ep, kr, bk are needed.
%   Scalar form: the first six inputs are the dimensions n_coord, n_dof,
%     n_enode, n_epar, n_elem, n_node as scalars (truncated toward zero),
%     followed by the model matrices; at least 11 inputs.  Use it when the
%     sizes do not tell the dimensions, e.g. for a model with one node and
%     one coordinate, or when the matrices are given as vectors.
%   An optional input can be left out only together with all that follow it.
%
% INPUTS (n = n_node, m = n_elem; "node-wise" inputs are n x n_dof)
%   xy  n x n_coord  node coordinates, one row per node.
%   km  m x n_enode  element incidences: 1-based node numbers, one row per
%                    element, in the element's local node order (below).
%                    In a mixed mesh, where et gives each element's code
%                    and node count, unused trailing positions may be 0.
%   ep  m x n_epar   element parameters, one row per element (below).
%                    Each type reads exactly the parameters of its row in
%                    the table below, whatever n_epar is: in a mixed mesh
%                    the widest type sets n_epar, and the columns beyond a
%                    type's own are padding that nothing reads.
%   kr  n x n_dof    supports: a value of exactly 1 fixes that DOF; any
%                    other value (0, 2, 0.5, 0.9999999, ...) leaves it free.
%                    Internally row i becomes a support code whose decimal
%                    digits are the fixed DOFs of node i in ascending order
%                    (marks 1 0 1 give 13); only DOFs 1 to 9 can be fixed.
%   bk  n x n_dof    nodal loads (forces, moments, sources) per DOF.
%   sc  n x n_dof    spring stiffnesses, added to the diagonal of each DOF
%                    (on a DOF with a prescribed value a spring carries only
%                    its reaction and is left out).
%   li  n x n_dof    identical displacements: all DOFs with the same
%                    nonzero label are tied and carry one displacement, that
%                    of the highest-numbered DOF of the group; 0 means not
%                    tied.  The other DOFs of a group keep a decoupled
%                    equation with the solution 0 (mekolit_solve (B, f, li)
%                    copies the common value into them).  Loads, springs,
%                    supports and prescribed values given on any DOF of a
%                    group act on the group.
%   pu  n x n_dof    prescribed displacements; a nonzero value prescribes
%                    it, 0 means none (a prescribed zero is a support in kr).
%                    Where kr fixes the same DOF, the support wins.
%   et  m x 5        element type rows [code, node count, 0, 0, 0]; code 0
%                    lets the type be derived from the model dimensions.
%   sf  n values     skew-support flags: 1 marks a skew node, a roller on
%                    an inclined plane (plane models with n_coord = 2 only;
%                    ignored otherwise).  Requires sd.
%   sd  n x 3        skew data: column 1 is the angle in degrees, from the x
%                    axis towards the y axis, of the direction in which the
%                    skew node can move; columns 2 and 3 are unused.  In the
%                    solution the first two DOFs of a skew node are its
%                    displacement along that direction and across it (0).
%   Every input except kr, li, sf and sd may also be given as a vector in
%   node-major (element-major) order.  A vector li is read DOF by DOF.
%   Integer inputs (km, li, et, sf) are rounded as fix(value + 0.1).
%
% DEGREES OF FREEDOM
%   DOFs are numbered node-major: DOF a of node N is equation
%   (N-1)*n_dof + a (1-based), so u = mekolit_solve (B, f) reshaped with
%   reshape (u, n_dof, n_node).' holds one row per node.
%
% ELEMENT TYPES
%   Without et the type follows from (n_coord, n_dof, n_enode, n_epar):
%
%   code   element                              n_coord n_dof n_enode n_epar  ep row
%   10     plane bar                                2     2      2      1     EA
%   11     plane bar with temperature               2     2      2      3     EA alpha dT
%   15     line beam, linear line load              1     2      2      3     EI q1 q2
%   17     line beam on elastic foundation          1     2      2      4     EI q1 q2 kb
%   10015  line beam (consistent-mass variant)      1     2      2      2     EI mu
%   20     plane frame, transverse line load        2     3      2      4     EI EA q1 q2
%   10020  plane frame (consistent-mass variant)    2     3      2      3     EI EA mu
%   21     plane frame with member load             2     3      2      7     EI EA px1 py1 px2 py2 mode
%   22     plane frame, member load, end releases   2     3      2      9     ... mode r1 r2
%   23     plane frame with temperature             2     3      2      6     EI EA alpha dT dTy h
%   24     plane frame, all of 21 to 23             2     3      2      13    ... r1 r2 alpha dT dTy h
%   110    space bar                                3     3      2      1     EA
%   111    space bar with temperature               3     3      2      3     EA alpha dT
%   120    space frame                              3     6      2      6     E G Iy Iz It A
%   121    space frame, section rolled by beta      3     6      2      7     E G Iy Iz It A beta
%   122    space frame (121) with member load       3     6      2      14    ... beta px1 py1 pz1 px2 py2 pz2 mode
%   123    space frame, member load, end releases   3     6      2      16    ... mode r1 r2
%   124    space frame (121) with temperature       3     6      2      13    ... beta alpha dT dTy hy dTz hz
%   125    space frame, all of 122 to 124           3     6      2      22    ... r1 r2 alpha dT dTy hy dTz hz
%   1036   constant-strain triangle                 2     2      3      3     t E nu
%   1044   four-node quadrilateral, 2 x 2 Gauss     2     2      4      3     t E nu
%   1066   six-node triangle, curved sides          2     2      6      3     t E nu
%   1416   eight-node quadrilateral                 2     2      8      3     t E nu
%   11036  constant-strain triangle, state          2     2      3      4     t E nu st
%   11044  four-node quadrilateral, state           2     2      4      4     t E nu st
%   11066  six-node triangle, state                 2     2      6      4     t E nu st
%   11416  eight-node quadrilateral, state          2     2      8      4     t E nu st
%   13036  constant-strain triangle, thermal        2     2      3      6     t E nu st al dT
%   13044  four-node quadrilateral, thermal         2     2      4      6     t E nu st al dT
%   13066  six-node triangle, thermal               2     2      6      6     t E nu st al dT
%   13416  eight-node quadrilateral, thermal        2     2      8      6     t E nu st al dT
%   2033   three-node triangle, scalar field        2     1      3      2     k s
%   2036   six-node triangle, scalar field          2     1      6      0     (none)
%   2044   four-node quadrilateral, scalar field    2     1      4      2     k s
%   2066   six-node triangle, scalar, curved sides  2     1      6      2     k s
%   2088   eight-node quadrilateral, scalar field   2     1      8      2     k s
%   3004   four-node tetrahedron, elasticity        3     3      4      2     E nu
%   3008   eight-node hexahedron, elasticity        3     3      8      2     E nu
%   3010   ten-node tetrahedron, elasticity         3     3     10      2     E nu
%   3020   twenty-node hexahedron, elasticity       3     3     20      2     E nu
%   3104   four-node tetrahedron, scalar field      3     1      4      1     k
%   3110   ten-node tetrahedron, scalar field       3     1     10      1     k
%   4003   plate triangle (discrete Kirchhoff)      2     3      3      3     t E nu
%   4004   plate quadrilateral (discrete Kirchhoff) 2     3      4      3     t E nu
%   5003   flat shell triangle                      3     6      3      3     t E nu
%   5004   flat shell quadrilateral                 3     6      4      3     t E nu
%   14003  plate triangle, temperature              2     3      3      5     t E nu al dTz
%   14004  plate quadrilateral, temperature         2     3      4      5     t E nu al dTz
%   15003  flat shell triangle, temperature         3     6      3      6     t E nu al dT dTz
%   15004  flat shell quadrilateral, temperature    3     6      4      6     t E nu al dT dTz
%   13004  four-node tetrahedron, thermal strain    3     3      4      4     E nu alpha dT
%   13008  eight-node hexahedron, thermal strain    3     3      8      4     E nu alpha dT
%   13010  ten-node tetrahedron, thermal strain     3     3     10      4     E nu alpha dT
%   13020  twenty-node hexahedron, thermal strain   3     3     20      4     E nu alpha dT
%
%   DOFs per node: plane bar, CST, Q8: u v.  Line beams: w phi (phi = dw/dx,
%   x along the beam axis; w, the load q and the nodal force in bk(:, 1)
%   all point the same way, +w, and a positive M sags the beam under a
%   load in -w; with x to the right and +w up, as in the usual drawing,
%   a downward load is negative).  Plane frame: u v phi.
%   Space bar, solids: u v w.  Space frame: u v w and the rotations about
%   x, y, z.  Scalar solids: the field (temperature, potential).  Plates
%   (4003, 4004): w theta_x theta_y, theta the components of the rotation
%   vector (right-handed, z up): theta_x = dw/dy, theta_y = -dw/dx at the
%   nodes; discrete Kirchhoff elements (thin plates: the transverse shear
%   rigid, no locking however thin); t thickness.  Flat shells (5003,
%   5004): u v w and the rotations about x, y, z, as the space frame; the
%   plane-stress membrane with a drilling stiffness about the normal
%   (1e-3*E*t*area per node, holding the rotation to the membrane's own)
%   and the plate in the element's axes: z the normal of the corner order
%   (triangles 1, 2, 3 counter-clockwise about it; quadrilaterals 1, 2, 4,
%   3 clockwise about it, as the plane quadrilaterals and as gmsh's 1, 2,
%   3, 4 counter-clockwise), x along the edge 1-2, y = z x x; a warped
%   quadrilateral is projected onto the plane through its centroid.
%   Their moments are the integrals of sigma*z through the thickness
%   (mekolit_results: shell_forces).  Heated plates and shells (14003,
%   14004, 15003, 15004): al the expansion coefficient, dT the change
%   uniform through the thickness (shells), dTz the difference from the
%   side at -z to the side at +z; the element vector is the load of the
%   free strains, the results are net of them.
%   q1, q2 are line-load intensities at local nodes 1 and 2 (linear between);
%   the plane-frame load acts perpendicular to the member, along the member
%   axis turned by +90 degrees.  kb is the bedding modulus (force per length
%   per displacement).  EA, EI: axial and bending rigidity.  Space frame:
%   E, G moduli; Iy, Iz second moments about the local y and z axes; It
%   torsion constant; A area; beta (code 121) in degrees.  t thickness, nu
%   Poisson's ratio.  Plane elastic types: 1036, 1044, 1066, 1416 are
%   plane stress; their codes with the state (11036 to 11416) read st
%   fourth, 0 plane stress, 1 plane strain (t the thickness of the slice),
%   2 axisymmetric (x is the radius r >= 0, y the
%   axis; the integrals run over the ring, 2*pi*r, and t is not read; the
%   hoop strain is u/r); al and dT are the expansion coefficient and the
%   temperature change of the thermal codes (13036 to 13416): the element
%   vector is the load of the free thermal strain al*dT (in plane strain
%   (1+nu)*al*dT in the plane).  Scalar
%   types 2033, 2044, 2066, 2088: k the conductivity, s the source per
%   unit area; K*u = f solves -div(k*grad(u)) = s (code 2036 keeps its
%   unit coefficient and source, see below).  The mass variants assemble the stiffness only; mu is
%   the mass per unit length, whose consistent mass matrix mekolit_mass
%   returns (same inputs) and mekolit_modes uses for the frequencies.
%   The other types get their mass from a density (mekolit_mass (..., opts)).
%
%   Member loads, releases and temperature (codes 11, 21 to 24, 111, 122
%   to 125): the load runs linearly from (px1, py1[, pz1]) at node 1 to
%   (px2, py2[, pz2]) at node 2, as force per length; mode says how:
%     0  global x, y (z) components per length of the member (self
%        weight, wind on a member's length);
%     1  global components per length of the member's projection across
%        each component: py per horizontal length, px per vertical length
%        (snow on a rafter: py = -s over the plan length); in space each
%        component per length of the projection onto the plane normal to
%        it;
%     2  local components: along the member (x from node 1 to node 2) and
%        across it (plane: y, the axis turned by +90 degrees, the
%        direction of code 20's load; space: the member's y and z).
%   Global loads act alike whichever way a member is numbered.  Any other
%   mode skips the element with the warning mekolit:elementSkipped.
%   Releases: plane frames r1, r2 = 1 release the moment at node 1, node 2
%   (any other value keeps the end rigid); space frames r1, r2 name the
%   released DOFs of that end by the digits 4 (torsion T), 5 (My), 6 (Mz),
%   e.g. 56 for a pin: the member's stiffness and loads are condensed, it
%   transmits nothing there, and mekolit_results reports zero.  A node
%   whose every member end is released has a free rotation: fix it in kr.
%   Temperature: alpha the expansion coefficient, dT the uniform change,
%   dTy the temperature on the member's +y side less that on its -y side
%   over the depth h (space: hy; dTz over hz likewise along local z): the
%   free strain alpha*dT and curvature -alpha*dTy/h; the element vector
%   holds their fixed-end forces (a restrained member: N = -EA*alpha*dT)
%   and mekolit_results the member forces net of them.  Self weight of any
%   model: mekolit_body_load.
%
%   Space frame axes: local x runs from node 1 to node 2; code 120 takes
%   local y = (global z) x (local x), normalised, so y is horizontal, and
%   local z = x x y, pointing upward.  A member within 1e-7 of vertical
%   (the horizontal part of its unit direction below 1e-7) takes global y
%   as local y instead, and local z = x x y (-x for a member pointing up).
%   The axes jump at that tolerance: a column with Iy ~= Iz leaning 1e-6
%   per unit length towards y has local y = -x and bends about another axis
%   than an exactly vertical one (local y = y).  Code 121 turns the section
%   about local x by beta degrees from the axes of code 120 (beta = 90
%   turns local y into local z; beta = 0 gives code 120 exactly): use it
%   for columns and wherever the section must face a given way.
%
%   Local node order:
%   - two-node elements: start node, end node;
%   - constant-strain triangle: the three corners, either sense;
%   - four-node quadrilaterals: the corners 1 to 4 of the eight-node one;
%   - six-node triangles (all three types) as below, the plane one and 2066
%     isoparametric (the mid-side nodes' positions shape curved sides);
%   - eight-node quadrilateral: corners 1 and 4 lie diagonally opposite,
%     as do 2 and 3; the mid-side nodes are 5 on edge 1-2, 6 on edge 3-4,
%     7 on edge 1-3 and 8 on edge 2-4, so the boundary runs
%     1, 5, 2, 8, 4, 6, 3, 7, in either sense (both give the same
%     matrix; a folded element, whose Jacobian changes sign inside it,
%     adds nothing and is reported):
%            3 --- 7 --- 1
%            |           |
%            6           5        (here clockwise: 1 2 4 3)
%            |           |
%            4 --- 8 --- 2
%   - six-node triangle: corners 1, 2, 3 in either sense (both give the
%     same matrix and vector), then the
%     mid-side nodes 4 on edge 1-2, 5 on edge 2-3, 6 on edge 3-1.  The
%     element solves the Laplace equation with unit coefficient: its
%     matrix is the integral of grad(Ni).grad(Nj) and its element vector
%     the integral of -Ni, so K*u = f solves laplace(u) = 1 (add bk for
%     other sources; scale u for torsion or heat conduction).
%   - solids: gmsh's local orders.  Tetrahedra: corners 1 2 3 4; the
%     ten-node one adds the mid-edge nodes 5 (edge 1-2), 6 (2-3), 7 (3-1),
%     8 (4-1), 9 (4-3), 10 (4-2).  Hexahedra: corners 1 2 3 4 around one
%     face, 5 6 7 8 around the opposite one (5 beside 1, ...); the
%     twenty-node one adds the mid-edge nodes 9 (1-2), 10 (1-4), 11 (1-5),
%     12 (2-3), 13 (2-6), 14 (3-4), 15 (3-7), 16 (4-8), 17 (5-6),
%     18 (5-8), 19 (6-7), 20 (7-8).  Either sense gives the same matrix;
%     an element of zero volume, or a folded one (its Jacobian changes sign
%     inside), adds nothing and is reported (mekolit:elementSkipped).
%     Isoparametric: a quadratic element follows its curved edges.  Full
%     Gauss integration: 1, 5 (degree 3), 8 and 27 points.  Elasticity is
%     isotropic (E, nu; nu < 0.5); codes 13004 to 13020 add the free
%     thermal strain alpha*dT in x, y and z (alpha the coefficient of
%     expansion, dT the element's uniform temperature change) as element
%     vector, and mekolit_results takes it off the strain; the scalar field solves
%     div(k grad u) + source = 0 with the source from bk, no element vector.
%   mekolit_read_msh converts gmsh meshes to these orders.
%
% OUTPUTS
%   status  1 x 1        1 when the system was assembled; 0 when the element
%                        work space could not be had (B is then all zero).
%   B       n_eq x w     the symmetric stiffness matrix K in band storage,
%                        n_eq = n_node*n_dof equations, w the band width:
%                        B(r, 1) = K(r, r) (the diagonal) and
%                        B(r, j+1) = K(r, r+j), the coupling with the j-th
%                        equation to the right; entries with r+j > n_eq
%                        are 0.  For n_eq = 4, w = 3:
%                            [ K11 K12 K13 ]
%                            [ K22 K23 K24 ]
%                            [ K33 K34  0  ]
%                            [ K44  0   0  ]
%                        mekolit_sparse (B) gives the full sparse K.
%   f       n_eq x 1     load vector: nodal loads, equivalent element loads
%                        and the terms of prescribed displacements.
%   A fixed DOF keeps its row with the mean absolute diagonal on the
%   diagonal and a zero (or the prescribed value times it) on the right,
%   so every DOF stays in the system and u has n_eq entries.
%
% BAND OR SPARSE
%   mekolit returns the band: the right storage for line structures, beams,
%   frames and narrow strips, whose band is narrow and mostly full.
%   mekolit_csc takes the same inputs and returns K as a sparse matrix,
%   value for value the same (mekolit_sparse (B)): use it for two- and
%   three-dimensional meshes (gmsh), whose band would be wide and mostly
%   empty, and for models whose band is too large.  mekolit_renumber helps
%   both; mekolit_solve takes either.
%
% WHEN A CALL IS REFUSED
%   A refused call ends with a German message (err.message, under Octave
%   prefixed "mekolit: ") and an identifier (err.identifier).  The inputs
%   are tested in the order xy, km, ep, bk, kr, sc, li, pu, et, sf, sd, so
%   the first fault found decides the message.  help mekolit_errors lists
%   every identifier of mekolit and its toolbox, with a line on each.
%   mekolit:outputs     "Drei Ausgabewerte werden von trawenk erzeugt."
%                       fewer or more than three outputs requested.
%   mekolit:inputs      "Nicht genuegend Eingabewerte fuer trawenk."
%                       fewer than 5 inputs (scalar form: 11); a 1 x 1 xy
%                       selects the scalar form.  "Ein Input-Parameter
%                       fehlt.": skew flags sf given without the angles sd.
%   mekolit:inputClass  "Eingabewert Nr. N von trawenk ist keine reelle
%                       numerische Matrix."  input N (counted as you call)
%                       is complex, sparse, a cell, a string, a struct...
%   mekolit:dimensions  "Unzulaessige Modelldimensionen fuer trawenk."
%                       a scalar-form dimension that is negative, empty or
%                       not finite, or a model too large to index.
%   mekolit:inputSize   "Anzahl der Elemente der ... ist nicht korrekt." or
%                       "Falsche Spaltenanzahl der ...": an input of the
%                       wrong size.  n_dof comes from the columns of bk, so
%                       a bk with the wrong column count shows as "Falsche
%                       Dimension der Randbedingungsmatrix kr." (kr then no
%                       longer fits); likewise a wrong km, ep or xy changes
%                       n_enode, n_epar, n_coord and is reported at the
%                       first input that no longer fits.
%   mekolit:inputValue  "Unzulaessiger Wert in der ...": an integer input
%                       (km, li, et, sf) with NaN, Inf or a value beyond
%                       the 32-bit range; "Randbedingungen sind nur fuer
%                       die ersten neun Freiheitsgrade ...": a kr mark 1 on
%                       DOF 10 or higher.
%   mekolit:element     "Element E: Knotennummer N liegt nicht zwischen 1
%                       und n_node (Koinzidenzmatrix km).", "Element E:
%                       Knotenanzahl ... et ist groesser als n_enode." and
%                       "Element E: Elementtyp C passt nicht zu den
%                       Modelldimensionen." (the code in et needs more
%                       DOFs, nodes, coordinates or parameters than given).
%   mekolit:skew        "Schiefe Auflager erfordern mindestens zwei
%                       Freiheitsgrade je Knoten."
%   mekolit:bandTooLarge "trawenk: Die Bandmatrix ist zu gross fuer dieses
%                       FEM-Modell.": renumber the nodes (mekolit_renumber)
%                       or use mekolit_csc, which forms no band.
%   mekolit:memory      "trawenk: Nicht genuegend Speicher fuer FEM-Modell.":
%                       any memory the call needs (the store, the band,
%                       the load vector, scratch) cannot be had; all the
%                       call held is given back.
%   A call that ends with an error, or is interrupted, gives back all the
%   memory it held.  The same holds for mekolit_csc, mekolit_mass and
%   mekolit_results.
%
% INTERRUPTS
%   In Octave, Ctrl-C stops a long call within about half a second (the
%   calling thread looks between blocks of work, the other threads stop at
%   their next block); Octave then reports the interrupt as for any of its
%   own functions.  Under MATLAB the MEX interface has no documented way
%   for a MEX file to see Ctrl-C: the call runs to its end.
%
% WARNINGS
%   The call goes through (the outputs stay as they are) but warns, once
%   per call and each with an identifier that warning ('off', id)
%   silences, when the model holds parts that give no sound result:
%   mekolit:elementSkipped  elements that add nothing: shorter than 1e-8
%                       ("Element     3 hat die Laenge ...", with the
%                       element's own report), a coordinate not finite, a
%                       triangle or quadrilateral of zero area or folded,
%                       a solid of zero volume or folded ("Volumen null,
%                       gefaltet oder unzulaessige Querdehnzahl"; also for
%                       nu = 0.5 or nu = -1);
%                       the count and the first three element numbers.
%   mekolit:noElementType   elements whose type has no routine: a code in et
%                       that is not listed, or, without et, column counts
%                       of xy, km, ep and bk that fit no type (the warning
%                       names the counts and the nearest types).
%   mekolit:nonFinite   a parameter (of the columns the type reads), load,
%                       spring or prescribed value that is NaN or Inf.
%   mekolit:quadNodeOrder   quadrilaterals whose corners 1 2 3 4 run
%                       around a convex quadrilateral (the order wants
%                       1 2 4 3 around); the elements named.
%   mekolit:midsideNodes    six- and eight-node elements with a mid-side
%                       node farther than a quarter of its edge from the
%                       edge's middle (nodes listed in the wrong order).
%   mekolit:coincidentNodes nodes closer than 1e-9 times the model's size
%                       that no element joins (a crack in the mesh); the
%                       first pairs named.
%
% THREADS
%   The element matrices are computed and added on several threads.  The
%   environment variable MEKOLIT_THREADS, read at every call, sets how
%   many: a positive number asks for that many (at most one per element),
%   so that the value 1 runs everything on the calling thread; unset or 0
%   uses every core the process may run on, once the model is large
%   enough to gain from them (small models run on one).  B, f and the
%   warnings are the same to the last bit for every thread count (every
%   NaN is the one quiet NaN of NaN itself, in B, f and mekolit_csc's K).  In
%   Octave: setenv ('MEKOLIT_THREADS', '4').
%
% EXAMPLE  (a two-bar truss; node 3 carries a load)
%   xy = [0 0; 4 0; 2 3];
%   km = [1 3; 2 3];
%   ep = [2.1e6; 2.1e6];                 % EA of each bar
%   kr = [1 1; 1 1; 0 0];                % nodes 1 and 2 pinned
%   bk = [0 0; 0 0; 10 -20];             % load at node 3
%   [status, B, f] = mekolit (xy, km, ep, kr, bk);
%   u = reshape (mekolit_solve (B, f), 2, []).'
%   mekolit_plot (xy, km, u);
%
% VERSION  0.1.0  (mekolit_version returns it)
%
% See also MAKE_MEKOLIT, MEKOLIT_CSC, MEKOLIT_SOLVE, MEKOLIT_SPARSE, MEKOLIT_PLOT,
%   MEKOLIT_MASS, MEKOLIT_MODES, MEKOLIT_READ_MSH, MEKOLIT_RENUMBER,
%   MEKOLIT_VERSION, MEKOLIT_BODY_LOAD, MEKOLIT_ERRORS, MEKOLIT_BUCKLING,
%   MEKOLIT_TRANSIENT, MEKOLIT_DAMPING, MEKOLIT_HARMONIC, MEKOLIT_SPECTRUM.

% The module itself is the compiled mekolit.oct under Octave (Octave
% prefers it to a MEX file of the same name, and shows this help for it)
% or mekolit.mex* under MATLAB; this file holds its help only.  Reaching
% it means the module has not been built yet.
error ('mekolit:notBuilt', ...
       'Das Modul mekolit ist nicht uebersetzt; bitte zuerst make_mekolit aufrufen.');
