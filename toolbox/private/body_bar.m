function F = body_bar (X, P, w)
% BODY_BAR  Nodal loads of a body force on two-node bars: half of w*L at each node.
%
%   F = body_bar (X, P, w);  X ne x nc x 2, w ne x nc; F ne x 2*nc.
L = sqrt (sum ((X(:, :, 2) - X(:, :, 1)) .^ 2, 2));
half = w .* (L / 2);
F = [half, half];
end
