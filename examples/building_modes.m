% Natural frequencies and mode shapes of a 20-storey building, a space frame
% of 2,541 nodes and 6,820 members: 11 x 11 columns 6 m apart, storeys 3.5 m
% high, every floor a grid of beams.  The members carry their own mass (the
% density per unit length of their sections, with the rotary inertia of the
% sections); each floor slab with its finishes and imposed load carries
% 750 kg/m^2, put on the floor's nodes as point masses in x, y and z.
% SI units throughout: omega in rad/s, f = omega/(2*pi) in Hz.
% Modes 1 and 2 sway in x and in y (equal frequencies: the plan is square),
% mode 3 twists the building; the higher ones combine sway with the
% distortion of the floors, which are grids of beams without a stiff slab.
% 15,246 DOFs: mekolit_modes takes the sparse matrices and eigs.  Then the
% response to an earthquake along x by the response spectrum on these modes
% (mekolit_spectrum).

nx = 11;  ny = 11;  n_storey = 20;  bay = 6;  h = 3.5;
[X, Y, Z] = ndgrid ((0:nx-1) * bay, (0:ny-1) * bay, (0:n_storey) * h);
xy = [X(:) Y(:) Z(:)];
id = reshape (1:numel (X), nx, ny, n_storey + 1);
n_node = size (xy, 1);

% Members: columns between levels, beams in x and in y on every floor.
lower_end = id(:, :, 1:end-1);  upper_end = id(:, :, 2:end);
col = [lower_end(:), upper_end(:)];
a = id(1:end-1, :, 2:end);  b = id(2:end, :, 2:end);
bx = [a(:), b(:)];
a = id(:, 1:end-1, 2:end);  b = id(:, 2:end, 2:end);
by = [a(:), b(:)];
km = [col; bx; by];

% Sections, ep = [E G Iy Iz It A]: concrete columns 0.6 x 0.6 m, beams
% 0.4 m wide and 0.7 m deep (Iy for bending in the vertical plane);
% density per unit length rho*A with rho = 2500 kg/m^3.
E = 3.0e10;  G = 1.25e10;  rho = 2500;
sec_col = [E G 0.6^4/12 0.6^4/12 0.141*0.6^4 0.36];
sec_beam = [E G 0.4*0.7^3/12 0.7*0.4^3/12 0.229*0.7*0.4^3 0.28];
ep = [repmat(sec_col, size (col, 1), 1); repmat(sec_beam, size (bx, 1) + size (by, 1), 1)];
density = rho * ep(:, 6);

% Floor masses: each node takes its share of the floor area (a quarter bay
% at a corner, half at an edge, a whole bay inside).
share = ones (nx, ny) * bay^2;
share([1 end], :) = share([1 end], :) / 2;
share(:, [1 end]) = share(:, [1 end]) / 2;
floor_mass = 750 * repmat (share(:), n_storey, 1);
point_mass = zeros (n_node, 6);
floors = reshape (id(:, :, 2:end), [], 1);
point_mass(floors, 1:3) = repmat (floor_mass, 1, 3);

% Clamped at the ground.
kr = zeros (n_node, 6);
kr(reshape (id(:, :, 1), [], 1), :) = 1;

opts = struct ('density', density, 'point_mass', point_mass);
tic;
[omega, phi] = mekolit_modes (xy, km, ep, kr, 10, opts);
elapsed = toc;
total = sum (density .* sqrt (sum ((xy(km(:, 2), :) - xy(km(:, 1), :)) .^ 2, 2))) + sum (floor_mass);
fprintf ('building: %d nodes, %d members, %d DOFs, total mass %.4g t; ten modes in %.1f s\n', ...
         n_node, size (km, 1), 6 * n_node, total / 1000, elapsed);
fprintf ('mode   omega [rad/s]   f [Hz]   period [s]\n');
for j = 1:10
  fprintf ('%4d   %13.4f   %6.3f   %10.3f\n', j, omega(j), omega(j) / (2 * pi), 2 * pi / omega(j));
end
% A rough check: a uniform shear cantilever's first period T = 4*H/c_s is
% far off for a frame, but the fundamental period of such frames is
% commonly estimated as about 0.1 s per storey.
fprintf ('first period %.2f s against the rule of thumb of about %.1f s\n', 2 * pi / omega(1), 0.1 * n_storey);

% An earthquake along x: the response spectrum on the ten modes, combined
% by CQC with 5 % damping.  A design spectrum of the usual shape: a ground
% acceleration of 0.25 g, its plateau 2.5 times that from 0.1 to 0.5 s,
% falling as 1/T beyond.  The effective modal masses tell how much of the
% building's mass the ten modes carry; the base shear is the sum of the
% reactions' peaks along x (an upper bound: the peaks of the columns come
% at different times), against the mass times the plateau.
ag = 0.25 * 9.81;
T = [0; 0.1; 0.5; (0.6:0.1:6).'];
Sa = [ag; 2.5 * ag; 2.5 * ag; 2.5 * ag * 0.5 ./ T(4:end)];
[rs, peaks] = mekolit_spectrum (xy, km, ep, kr, [T, Sa], 1, 10, opts);
top = reshape (id(:, :, end), [], 1);
fprintf ('spectrum along x: the ten modes carry %.1f %% of the mass that moves with the ground\n', ...
         100 * sum (peaks.mass) / peaks.total_mass);
fprintf ('roof displacement %.1f mm; base shear at most %.0f kN (%.1f %% of the weight)\n', ...
         1e3 * max (rs.displacements(top, 1)), sum (rs.reactions(:, 1)) / 1e3, ...
         100 * sum (rs.reactions(:, 1)) / (9.81 * total));

% The first six mode shapes, written next to this script: for a clear
% view only the members of the two facades at x = 0 and y = 0.
on_face = @(c) xy(km(:, 1), c) == 0 & xy(km(:, 2), c) == 0;
facade = on_face (1) | on_face (2);
figure ('visible', 'off', 'paperunits', 'inches', 'paperposition', [0 0 10 13]);
for j = 1:6
  subplot (3, 2, j);
  mekolit_plot (xy, km(facade, :), phi, 'mode', j, 'omega', omega);
end
print ('-dpng', '-r80', fullfile (fileparts (mfilename ('fullpath')), 'building_modes.png'));
