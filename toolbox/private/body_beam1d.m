function F = body_beam1d (X, P, w)
% BODY_BEAM1D  Nodal loads of a uniform load w (along +w) on line beams.
%
%   F = body_beam1d (X, P, w);  X ne x 1 x 2, w ne x 1; F ne x 4 in the DOF
%   order w1, phi1, w2, phi2 with phi = dw/dx: w*L/2 at each node and the
%   end moments +-w*L^2/12, whichever end node 1 is.
d = X(:, 1, 2) - X(:, 1, 1);
L = abs (d);
m = w .* L .^ 2 / 12 .* sign (d);
F = [w .* L / 2, m, w .* L / 2, -m];
end
