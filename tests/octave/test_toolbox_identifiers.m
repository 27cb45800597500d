## Every error that leaves a toolbox function carries a mekolit: identifier:
## the argument counts are checked before anything else, and inputs that
## used to fail deep inside (in num2str, in an operator, in eig, in an
## index) are refused at the top or taken as the doubles they denote.

%!shared xy, km, ep, kr, v1
%! n = 5;
%! xy = linspace (0, 2, n + 1).';
%! km = [(1:n).', (2:n+1).'];
%! ep = repmat ([5, 0.3], n, 1);
%! kr = zeros (n + 1, 2);  kr(1, :) = 1;
%! v1 = [tempname(), '.msh'];
%! fid = fopen (v1, 'w');
%! fprintf (fid, '$NOD\n2\n1 0 0 0\n2 1 0 0\n$ENDNOD\n$ELM\n1\n1 1 1 1 2 1 2\n$ENDELM\n');
%! fclose (fid);

%!function id = identifier_of (call)
%!  id = '';
%!  try
%!    call ();
%!  catch err
%!    id = err.identifier;
%!  end
%!endfunction

%!function four_outputs (f, varargin)
%!  [a, b, c, d] = f (varargin{:});
%!endfunction

%!test
%! % the reproduced cases: each ends with its own identifier
%! cases = {
%!   @() mekolit_read_msh ({'f'}),                                 'mekolit:mshFile'
%!   @() mekolit_modes ([xy(1:end-1); Inf], km, ep, kr, 2),        'mekolit:modeInput'
%!   @() mekolit_solve (zeros (4, 0), ones (4, 1)),                'mekolit:badBand'
%!   @() mekolit_plot (@sin, km),                                   'mekolit:plotInput'
%!   @() four_outputs (@mekolit_renumber, xy, km),                  'mekolit:nargout'
%!   @() mekolit_read_msh (v1),                                     'mekolit:mshFormat'
%! };
%! for c = 1:rows (cases)
%!   assert (identifier_of (cases{c, 1}), cases{c, 2});
%! end

%!test
%! % single and integer coordinates are the doubles they denote
%! [omega, phi] = mekolit_modes (double (single (xy)), km, ep, kr, 2);
%! [omega_s, phi_s] = mekolit_modes (single (xy), km, ep, kr, 2);
%! assert (omega_s, omega);
%! assert (phi_s, phi);
%! xi = 2 * (0:5).';
%! [omega, phi] = mekolit_modes (xi, km, ep, kr, 2);
%! [omega_i, phi_i] = mekolit_modes (int32 (xi), km, ep, kr, 2);
%! assert (omega_i, omega);
%! assert (phi_i, phi);

%!test
%! % too few inputs (and too many, where the function takes a list) end
%! % with mekolit:nargin, not with Octave's own message
%! cases = {
%!   @() mekolit_edge_load (xy, km)
%!   @() mekolit_modes (xy, km, ep, kr)
%!   @() mekolit_plot (xy)
%!   @() mekolit_read_msh ()
%!   @() mekolit_renumber (xy)
%!   @() mekolit_solve (1)
%!   @() mekolit_sparse ()
%!   @() mekolit_edge_load (xy, km, [1 0], 1, 'normal', 'km', km, 'axisymmetric', 2)
%!   @() mekolit_read_msh (v1, 'tri3', 'drop', true, 1)
%! };
%! for c = 1:rows (cases)
%!   assert (identifier_of (cases{c}), 'mekolit:nargin', func2str (cases{c}));
%! end
