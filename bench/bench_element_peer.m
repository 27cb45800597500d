function us = bench_element_peer (families, n, runs)
% BENCH_ELEMENT_PEER  Time per element of the vectorized peers' element
%   matrices, without the index arrays and without sparse.
%
%   us = bench_element_peer (families, n, runs)
%     families  cell array among 'bar2d', 'tri3', 'quad8', 'tri6',
%               'frame2d', 'frame3d', 'tet10' (default: all)
%     n         element count of each mesh (default 1e5)
%     runs      timed runs, the median taken (default 3)
%   Each peer (bench/peer_<family>.m) runs with peer_indices and
%   peer_assemble replaced by stubs that return at once, so the time is
%   that of the element matrices as arrays over all elements. Run Octave
%   with one thread (OMP_NUM_THREADS=1) to compare with one thread of the
%   module (mekolit_micro --benchmark_filter=element/). The meshes are
%   those of bench_mesh ('square') and, for tet10, the jittered box of
%   bench_solid. Prints and returns microseconds per element.
  if nargin < 1 || isempty (families)
    families = {'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d', 'tet10'};
  end
  if nargin < 2 || isempty (n)
    n = 1e5;
  end
  if nargin < 3 || isempty (runs)
    runs = 3;
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  addpath (fullfile (fileparts (here), 'tests', 'octave'));
  stubs = tempname ();
  mkdir (stubs);
  write_stub (fullfile (stubs, 'peer_indices.m'), 'function [I, J] = peer_indices (varargin)\n  I = [];  J = [];\nend\n');
  write_stub (fullfile (stubs, 'peer_assemble.m'), 'function K = peer_assemble (varargin)\n  K = [];\nend\n');
  addpath (stubs, '-begin');
  us = zeros (1, numel (families));
  for q = 1:numel (families)
    fam = families{q};
    if strcmp (fam, 'tet10')
      [xy, km, ep] = jittered_tet10 (n);
    else
      m = bench_mesh (fam, 'square', n);
      xy = m.xy;  km = m.km;  ep = m.ep;
    end
    peer = str2func (['peer_', fam]);
    t = zeros (runs, 1);
    for r = 1:runs
      tic;  peer (xy, km, ep);  t(r) = toc;
    end
    us(q) = median (t) / rows (km) * 1e6;
    printf ('%-8s %8d elements  %8.3f us per element\n', fam, rows (km), us(q));
  end
  rmpath (stubs);
  delete (fullfile (stubs, 'peer_indices.m'));
  delete (fullfile (stubs, 'peer_assemble.m'));
  rmdir (stubs);
end

function write_stub (file, text)
  fid = fopen (file, 'w');
  fprintf (fid, text);
  fclose (fid);
end
