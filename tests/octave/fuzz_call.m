function [nlhs, inputs] = fuzz_call (bytes)
% FUZZ_CALL  One call of the fuzz target's byte format (fuzz/call_codec.h),
% as Octave values: the requested output count and the inputs.
%
%   [nlhs, inputs] = fuzz_call (bytes)     bytes: uint8 row, a corpus file
%
%   nlhs is -1 when Octave cannot hold one of the inputs (a sparse matrix
%   with billions of columns, say): the call cannot be made here.
  bytes = double (bytes(:)');
  pos = 0;
  huge_sizes = [65536, 2147483647, 2147483648, 4294967295, 4294967296, 1000000000, 3000000000, 100000];
  edge_values = [0, 1, 0.95, 2.95, 2.85, -1, -0.5, 0.5, NaN, Inf, -Inf, 1e300, -1e300, 2147483647, ...
                 2147483648, -2147483648, -2147483649, 2147483646.95, 2147483647.5, 4294967296, 1e-8, ...
                 5e-9, 0.9999999, 1e-300, 9007199254740992, 90, 45, -0, 0.3, 1e10, 3.7, 2.99];
  classes = {'logical', 'single', 'int8', 'uint8', 'int16', 'uint16', 'int32', 'uint32', 'int64', ...
             'uint64', 'char', 'cell', 'struct', 'function', 'complex', 'sparse'};
  l = next ();
  if l < 224
    nlhs = 3;
  else
    nlhs = mod (l, 8);
  end
  nrhs = mod (next (), 19);
  field_names = {'density', 'point_mass', 'lumped', 'sparse', 'dichte'};
  cls = repmat ({'double'}, 1, nrhs);
  m = zeros (1, nrhs);
  n = zeros (1, nrhs);
  for p = 1:nrhs
    [cls{p}, m(p), n(p)] = header (true);
  end
  n_node = 0;
  if nrhs > 0
    n_node = m(1);
  end
  scalar_form = nrhs > 0 && m(1) == 1 && n(1) == 1;
  inputs = cell (1, nrhs);
  for p = 1:nrhs
    if strcmp (cls{p}, 'fields')
      try
        inputs{p} = with_fields (m(p), n(p), n_node);
      catch
        nlhs = -1;
        return;
      end
      continue;
    end
    numeric = ~any (strcmp (cls{p}, {'cell', 'struct', 'function'}));
    v = zeros (m(p), n(p));
    if numeric
      for q = 1:m(p) * n(p)
        v(q) = value (n_node);
      end
      if scalar_form && p == 6 && ~isempty (v)
        if v(1) >= 0 && v(1) < 1e7
          n_node = fix (v(1));
        else
          n_node = 0;
        end
      end
    end
    try
      inputs{p} = as_class (v, cls{p});
    catch
      nlhs = -1;
      return;
    end
  end

  function [c, r, k] = header (fields_allowed)
    % class and size of an input; 'fields': a struct whose fields follow
    c = 'double';
    b = next ();
    if b >= 192
      c = classes{mod (b - 192, 16) + 1};
      if fields_allowed && b == 252
        c = 'fields';
      end
    end
    r = size_of (next ());
    k = size_of (next ());
    if r ~= 0 && k ~= 0 && (r > 4096 || k > 4096 || r * k > 4096)
      if r < k
        r = 0;
      else
        k = 0;
      end
    end
  end

  function s = with_fields (r, k, n_node)
    % the struct's fields, each an input of its own (a later value for a
    % name given twice), the struct r x k
    s = struct ();
    for f = 1:mod (next (), 6)
      name = field_names{mod (next (), 5) + 1};
      [c, fr, fk] = header (false);
      v = zeros (fr, fk);
      if ~any (strcmp (c, {'cell', 'struct', 'function'}))
        for q = 1:fr * fk
          v(q) = value (n_node);
        end
      end
      s.(name) = as_class (v, c);
    end
    s = repmat (s, r, k);
  end

  function b = next ()
    pos = pos + 1;
    if pos <= numel (bytes)
      b = bytes(pos);
    else
      b = 0;
    end
  end

  function s = size_of (b)
    if b < 64
      s = b;
    elseif b < 248
      s = mod (b, 8);
    else
      s = huge_sizes(b - 247);
    end
  end

  function v = value (n_node)
    t = next ();
    if t < 64
      v = t - 4;
    elseif t < 96
      v = edge_values(t - 63);
    elseif t < 112
      v = n_node + (t - 104);
    elseif t < 128
      raw = zeros (1, 8);
      for i = 1:8
        raw(i) = next ();
      end
      v = typecast (uint8 (raw), 'double');
    else
      v = -8 + (t - 128) / 4;
    end
  end
end

function x = as_class (v, cls)
% The values as the host holds them in the class (as the fuzz target's own
% mx layer does: integers rounded and saturated, NaN as 0).
  switch cls
    case 'double',   x = v;
    case 'logical',  x = v ~= 0;
    case 'char',     v(isnan (v)) = 0;  x = char (min (max (round (v), 0), 255));
    case 'cell',     x = cell (size (v));
    case 'struct',   x = repmat (struct (), size (v));
    case 'function', x = @sin;
    case 'complex',  x = complex (v, zeros (size (v)));
    case 'sparse',   x = sparse (v);
    case 'single',   x = single (v);
    otherwise,       v(isnan (v)) = 0;  x = cast (v, cls);
  end
end
