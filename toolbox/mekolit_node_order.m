% MEKOLIT_NODE_ORDER  The compiled node numbering of mekolit_renumber.
%
%   [perm, band_before, band_after, km2] = mekolit_node_order (km, n_node)
%
%   Reverse Cuthill-McKee on the node graph of the incidences km (two nodes
%   are joined when one element names both; zeros in km are fillers, node
%   numbers are read as mekolit reads km: value + 0.1, truncated), each
%   connected part of the mesh from a pseudo-peripheral node.  Nodes that
%   no element names keep their order and get the last numbers.  When the
%   order would not narrow the band, the numbering is kept.
%
%   perm        1 x n_node: new node i is the old node perm(i)
%   band_before, band_after  the bands in nodes: largest node-number
%               difference within an element + 1
%   km2         km in the new numbering (zeros stay zeros)
%
%   mekolit_renumber calls it and renumbers the node-wise inputs as well;
%   call that one.
%
% See also MEKOLIT_RENUMBER.

error ('mekolit:notBuilt', ...
       'Das Modul mekolit_node_order ist nicht uebersetzt; bitte zuerst make_mekolit aufrufen.');
