% MEKOLIT_ERRORS  Every error and warning identifier of mekolit and its toolbox.
%
%   A refused call ends with a German message (err.message) and one of the
%   identifiers below (err.identifier), so that a program can tell the
%   cases apart: try ... catch err, switch err.identifier ... end.  A
%   warning carries one too, so that warning ('off', id) silences it.
%   help mekolit gives the messages of the compiled functions in full, the
%   help of each function the cases of its own identifiers.
%
% THE COMPILED FUNCTIONS (mekolit, mekolit_csc, mekolit_mass, mekolit_results)
%   mekolit:outputs          the wrong number of outputs requested.
%   mekolit:inputs           too few inputs, or skew flags without their angles.
%   mekolit:inputClass       an input that is not a real numeric matrix (complex, sparse, cell, text, struct).
%   mekolit:dimensions       model dimensions of the scalar form negative, empty, not finite or too large.
%   mekolit:inputSize        an input with the wrong number of values or columns for the model.
%   mekolit:inputValue       an integer input (km, li, et, sf) not finite or beyond 32 bits, or a support mark past DOF 9.
%   mekolit:element          an element whose node numbers or type row do not fit the model.
%   mekolit:skew             skew supports in a model with fewer than two DOFs per node.
%   mekolit:bandTooLarge     the band would exceed the index range: renumber or use mekolit_csc.
%   mekolit:memory           not enough memory for the call; everything it held is given back.
%   mekolit:solveFailed      a solver's worker or process ended without a result (killed by a signal).
%   mekolit:massOption       mekolit_mass: opts not a single struct, an unknown field, lumped or sparse not true or false.
%   mekolit:massDensity      mekolit_mass: opts.density of the wrong class, size or value.
%   mekolit:pointMass        mekolit_mass: opts.point_mass of the wrong class, size or value.
%   mekolit:notBuilt         the module has not been compiled yet (run make_mekolit).
%
% WARNINGS OF THE COMPILED FUNCTIONS (the call goes through)
%   mekolit:elementSkipped   elements that add nothing: too short, zero area or volume, folded, a coordinate not finite.
%   mekolit:noElementType    elements whose type has no routine.
%   mekolit:nonFinite        a parameter, load, spring or prescribed value that is NaN or Inf.
%   mekolit:quadNodeOrder    quadrilaterals whose corners run around in the order 1 2 3 4 instead of 1 2 4 3.
%   mekolit:midsideNodes     a mid-side node far from the middle of its edge (nodes in the wrong order).
%   mekolit:coincidentNodes  nodes at the same place that no element joins (a crack in the mesh).
%   mekolit:elementOrientation  a few solids numbered in the other sense than the rest (a tangled element).
%   mekolit:elasticConstants a modulus not positive, or Poisson's ratio outside (-1, 0.5) ((-1, 1) in plane stress).
%
% THE TOOLBOX
%   mekolit:nargin           a toolbox function called with too few or too many inputs.
%   mekolit:nargout          a toolbox function called with more outputs than it gives.
%   mekolit:checkRule        a check the toolbox's argument checker does not know (an error in the toolbox itself).
%   mekolit:noVersion        mekolit.m holds no VERSION line (a damaged installation).
% mekolit_solve
%   mekolit:badBand          B is not a real numeric matrix of a band (or of a square sparse K).
%   mekolit:badLoad          f does not have one row per equation.
%   mekolit:badLinks         li does not hold one value per equation.
%   mekolit:badOption        an unknown option, or an option value of the wrong kind.
%   mekolit:notFinite        the matrix or the load holds NaN or Inf.
%   mekolit:singular         the system is singular: a support is missing or the structure is a mechanism.
%   mekolit:mechanism        the supports leave a free motion; the message names its nodes and DOFs.
%   mekolit:indefinite       the stiffness is not positive definite (a negative modulus, spring or thickness).
%   mekolit:notConverged     an iterative method did not reach tol within maxit iterations.
%   mekolit:noMultigrid      the multigrid solver is not available in this build.
%   mekolit:multigrid        the multigrid solver failed.
% mekolit_modes
%   mekolit:modeInput        xy, kr or an input of mekolit by name of the wrong class or size.
%   mekolit:modeCount        k is not a positive integer, or more modes than free DOFs with mass.
%   mekolit:modeOption       opts not a single struct, an unknown field, or opts given together with li or et.
%   mekolit:noMass           no free DOF carries mass.
% mekolit_mpi
%   mekolit:mpiRanks         the number of processes is not a positive integer within the bound.
%   mekolit:mpiOption        an option of the wrong kind, or one that cannot be passed safely.
%   mekolit:mpiRun           the distributed run failed; the message holds what it printed.
%   mekolit:mpiNotSolved     the distributed solve did not converge.
%   mekolit:mpiModelFile     the model file the ranks read is damaged or of an unknown layout.
% mekolit_read_msh
%   mekolit:mshFile          the file name is not a text, or the file cannot be read.
%   mekolit:mshFormat        the file is not a gmsh file of format 2.2 or 4.1.
%   mekolit:mshMalformed     a section of the file is damaged or cut off; the message names it.
%   mekolit:mshType          the file holds no elements of the kind asked for, several kinds, or an unknown type.
%   mekolit:mshMixed         the file holds solid elements and plane ones of the kind asked for.
%   mekolit:mshPlane         a plane mesh that does not lie in the x-y plane.
%   mekolit:mshOption        an unknown option or an option value of the wrong kind.
% mekolit_vtk, mekolit_write_msh
%   mekolit:exportFile       the file name is not a text, or the file cannot be written (the earlier file stays).
%   mekolit:exportMesh       xy or km not real numeric matrices of the right shape.
%   mekolit:exportCell       an element that fits no cell shape, or node numbers outside the mesh.
%   mekolit:exportType       et of the wrong class or with the wrong number of rows.
%   mekolit:exportOption     an unknown option, a name that is no text, or options not in pairs.
%   mekolit:exportField      the point or cell option not a struct of real arrays with one row per node or element.
%   mekolit:exportSolution   u or the dof option do not fit the mesh.
%   mekolit:exportResults    a struct u that is not a result of mekolit_results, or a field of the wrong class.
%   mekolit:exportModes      the modes option not a finite vector, or fewer frequencies than states.
% mekolit_plot
%   mekolit:plotInput        xy or km not real numeric finite matrices.
%   mekolit:plotNodes        km holds node numbers outside the mesh, or an element without nodes.
%   mekolit:plotSolution     u does not fit the mesh, or holds NaN or Inf.
%   mekolit:plotResults      a struct u that is not a result of mekolit_results, or an option that needs one.
%   mekolit:plotOption       an unknown option, or an option value of the wrong kind.
%   mekolit:plotDiagram      the diagram option not N, V or M, or a model without diagrams.
%   mekolit:plotStress       the stress option not a stress the model has.
%   mekolit:plotField        the field option without one value per node.
%   mekolit:plotSlow         (warning) a large mesh printed with gnuplot, which is slow.
% mekolit_renumber
%   mekolit:renumberInput    xy not a numeric matrix, or a node array without one row per node.
%   mekolit:renumberNodes    km not a finite numeric matrix of node numbers within the mesh.
%   mekolit:renumberSolution r.back given a solution that does not fit the nodes.
% mekolit_body_load, mekolit_edge_load, mekolit_face_load
%   mekolit:bodyLoad         an input of the wrong class or size, or an element type without self weight.
%   mekolit:edgeLoad         an input of the wrong class or size, or an unknown option.
%   mekolit:faceLoad         an input of the wrong class or size, or an unknown option.
% mekolit_principal, mekolit_probe
%   mekolit:principalInput   r not a result of mekolit_results, or stresses not a real matrix of 4 or 6 columns.
%   mekolit:probeInput       xy, km, et or the field of the wrong class or size, or node numbers outside the mesh.
%   mekolit:probePoints      the points not a finite real matrix with one column per coordinate.
%   mekolit:probeOutside     (warning) points outside the mesh: their values are NaN.
% mekolit_combine, mekolit_envelope
%   mekolit:combineCases     the cases neither a real array nor results with fields of one size in every case.
%   mekolit:combineFactors   the factors not a finite real matrix with one row per case.
%   mekolit:envelopeCases    the cases neither a real array nor results with fields of one size in every case.
% mekolit_temperature_ep
%   mekolit:temperatureInput an input of the wrong class or size, no heated element, or an ep row without its dT.
% mekolit_materials
%   mekolit:materialInput    groups, km or the table of the wrong class or size, or groups that do not fit km.
%   mekolit:materialGroup    a group of the table that the mesh lacks, that holds no element, or an element in two.
%   mekolit:materialMissing  elements in no group of the table: they have no material.
% mekolit_buckling
%   mekolit:bucklingCount    k not a positive integer, or more load factors than free DOFs.
%   mekolit:bucklingOption   opts not a struct, an unknown field, or a field of the wrong class or size.
%   mekolit:noStress         the reference load stresses no element: there is no load factor.
%   mekolit:preloadBuckles   the constant preload alone already buckles the structure.
% mekolit_transient, mekolit_damping, mekolit_harmonic, mekolit_spectrum
%   mekolit:transientInput   K, M, C, F, u0, v0, dt or nsteps of the wrong class, size or value.
%   mekolit:transientOption  opts not a struct, an unknown field, or a field of the wrong value.
%   mekolit:dampingInput     K, M, the method, the ratios or the frequencies of the wrong class, size or value.
%   mekolit:harmonicInput    K, M, C, f or the frequencies of the wrong class, size or value.
%   mekolit:spectrumInput    the spectrum, the direction or k of the wrong class, size or value.
%   mekolit:spectrumOption   opts not a struct, an unknown field, or a field of the wrong value.
%
% See also MEKOLIT, MEKOLIT_SOLVE, MEKOLIT_MODES, MEKOLIT_READ_MSH, MEKOLIT_VTK.
