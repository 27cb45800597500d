function out = vtu_write (file, X, conn, offsets, types, P, C, fielddata)
% VTU_WRITE  One VTK XML unstructured grid, binary (appended raw data).
%
%   out = vtu_write (file, X, conn, offsets, types, P, C, fielddata)
%
%   X          n_node x 3 point coordinates
%   conn       the cells' nodes, 0-based, cell after cell (VTK order)
%   offsets    end of each cell in conn (cumulative node counts)
%   types      VTK cell type of each cell
%   P, C       point and cell fields (struct arrays: name, values with one
%              row per point or cell)
%   fielddata  struct array of whole-data-set values (name, values)
%
%   Every array is one block of the appended section: its size in bytes
%   as UInt64, then its values, little-endian, each written at once.
%   The file is written complete and closed (write_open, write_close);
%   write_commit (out) puts it in place of file.
n = size (X, 1);
m = numel (types);
blocks = {};
xml = {};
xml{end+1} = '<?xml version="1.0"?>';
xml{end+1} = '<VTKFile type="UnstructuredGrid" version="1.0" byte_order="LittleEndian" header_type="UInt64">';
xml{end+1} = '  <UnstructuredGrid>';
offset = 0;
if ~isempty (fielddata)
  xml{end+1} = '    <FieldData>';
  for k = 1:numel (fielddata)
    v = double (fielddata(k).values(:));
    [xml{end+1}, blocks{end+1}, offset] = array_tag (fielddata(k).name, 'Float64', v, 1, offset, ...
                                                    sprintf (' NumberOfTuples="%d"', numel (v)));
  end
  xml{end+1} = '    </FieldData>';
end
xml{end+1} = sprintf ('    <Piece NumberOfPoints="%d" NumberOfCells="%d">', n, m);
sections = {'PointData', P; 'CellData', C};
for s = 1:2
  L = sections{s, 2};
  xml{end+1} = sprintf ('      <%s>', sections{s, 1});
  for k = 1:numel (L)
    v = L(k).values;
    [xml{end+1}, blocks{end+1}, offset] = array_tag (L(k).name, 'Float64', v.', size (v, 2), offset, '');
  end
  xml{end+1} = sprintf ('      </%s>', sections{s, 1});
end
xml{end+1} = '      <Points>';
[xml{end+1}, blocks{end+1}, offset] = array_tag ('Points', 'Float64', X.', 3, offset, '');
xml{end+1} = '      </Points>';
xml{end+1} = '      <Cells>';
[xml{end+1}, blocks{end+1}, offset] = array_tag ('connectivity', 'Int64', conn, 1, offset, '');
[xml{end+1}, blocks{end+1}, offset] = array_tag ('offsets', 'Int64', offsets, 1, offset, '');
[xml{end+1}, blocks{end+1}] = array_tag ('types', 'UInt8', types, 1, offset, '');
xml{end+1} = '      </Cells>';
xml{end+1} = '    </Piece>';
xml{end+1} = '  </UnstructuredGrid>';
xml{end+1} = '  <AppendedData encoding="raw">';

out = write_open (file, 'ieee-le');
out = write_text (out, '%s\n', xml{:});
out = write_binary (out, '   _', 'char');
for k = 1:numel (blocks)
  b = blocks{k};
  out = write_binary (out, b.bytes, 'uint64');
  out = write_binary (out, b.values, b.precision);
end
out = write_text (out, '\n  </AppendedData>\n</VTKFile>\n');
out = write_close (out);
end

function [tag, block, offset] = array_tag (name, type, values, ncomp, offset, extra)
% The DataArray element of one array and its block of the appended data.
precision = struct ('Float64', 'float64', 'Int64', 'int64', 'UInt8', 'uint8');
width = struct ('Float64', 8, 'Int64', 8, 'UInt8', 1);
bytes = numel (values) * width.(type);
tag = sprintf ('        <DataArray type="%s" Name="%s" NumberOfComponents="%d" format="appended" offset="%d"%s/>', ...
               type, xml_text (name), ncomp, offset, extra);
block = struct ('bytes', bytes, 'values', values(:), 'precision', precision.(type));
offset = offset + 8 + bytes;
end

function s = xml_text (s)
% A name as XML attribute text.
s = strrep (s, '&', '&amp;');
s = strrep (s, '<', '&lt;');
s = strrep (s, '>', '&gt;');
s = strrep (s, '"', '&quot;');
end
