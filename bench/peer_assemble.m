function K = peer_assemble (I, J, V, n, band_width)
% PEER_ASSEMBLE  The last step of the peers: the element entries V at global
%   rows I and columns J (every entry of every element matrix) summed into
%   the n x n stiffness matrix.
%     peer_assemble (I, J, V, n): the sparse peer, one sparse (I, J, V, n, n);
%     peer_assemble (I, J, V, n, band_width): the band peer, the upper
%       triangle (I <= J) accumulated straight into its band positions,
%       column-major n x band_width as mekolit returns it
%       (B(r, j+1) = K(r, r+j)), with one accumarray.
  if nargin < 5
    K = sparse (I(:), J(:), V(:), n, n);
    return;
  end
  I = I(:);  J = J(:);
  upper = I <= J;
  K = reshape (accumarray ((J(upper) - I(upper)) * n + I(upper), V(upper), [n * band_width, 1]), n, band_width);
end
