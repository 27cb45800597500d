function bench_merge_results (out_file, new_file, where)
% BENCH_MERGE_RESULTS  Puts the sections of one benchmark target into the
%   results file, keeping the sections of the other targets.
%
%   bench_merge_results (out_file, new_file)
%   bench_merge_results (out_file, new_file, 'first')
%     out_file  the results file (bench/results.md); created if missing
%     new_file  the target's markdown: an optional head (the lines before
%               its first "## " heading) and its sections
%   A section runs from its "## " heading to the next one. Each section of
%   new_file replaces the section of out_file with the same heading: in its
%   place, or, with 'first', all of them right after the head, in
%   new_file's order (the sections of make bench lead the file). Sections
%   new to out_file go to its end (or after the head with 'first'). A head
%   in new_file replaces out_file's head; without one out_file's head stays.
  if nargin < 3
    where = 'in place';
  end
  [new_head, new_names, new_texts] = split_sections (read_text (new_file));
  if exist (out_file, 'file')
    [head, names, texts] = split_sections (read_text (out_file));
  else
    head = '';  names = {};  texts = {};
  end
  if ~isempty (strtrim (new_head))
    head = new_head;
  end
  if strcmp (where, 'first')
    keep = ~ismember (names, new_names);
    names = [new_names, names(keep)];
    texts = [new_texts, texts(keep)];
  else
    for i = 1:numel (new_names)
      k = find (strcmp (names, new_names{i}), 1);
      if isempty (k)
        names{end+1} = new_names{i}; %#ok<AGROW>
        texts{end+1} = new_texts{i}; %#ok<AGROW>
      else
        texts{k} = new_texts{i};
        drop = strcmp (names, new_names{i});
        drop(k) = false;
        names(drop) = [];  texts(drop) = [];
      end
    end
  end
  fid = fopen (out_file, 'w');
  if fid < 0
    error ('bench_merge_results: cannot write %s', out_file);
  end
  fputs (fid, head);
  for i = 1:numel (texts)
    fputs (fid, texts{i});
  end
  fclose (fid);
end

function text = read_text (file)
  fid = fopen (file, 'r');
  if fid < 0
    error ('bench_merge_results: cannot read %s', file);
  end
  text = fread (fid, Inf, '*char').';
  fclose (fid);
  if ~isempty (text) && text(end) ~= "\n"
    text(end+1) = "\n";
  end
end

function [head, names, texts] = split_sections (text)
% head: the text before the first line starting with "## "; names{i}: the
% heading line of section i; texts{i}: that section with its heading, each
% ending in a blank line.
  starts = regexp (text, '(?m)^## ', 'start');
  if isempty (starts)
    head = text;  names = {};  texts = {};
    return;
  end
  head = text(1:starts(1) - 1);
  ends = [starts(2:end) - 1, numel(text)];
  names = cell (1, numel (starts));
  texts = names;
  for i = 1:numel (starts)
    t = text(starts(i):ends(i));
    eol = find (t == "\n", 1);
    names{i} = strtrim (t(1:eol - 1));
    t = regexprep (t, '\n*$', '');
    texts{i} = [t, "\n\n"];
  end
  head = regexprep (head, '\n*$', '');
  if ~isempty (head)
    head = [head, "\n\n"];
  end
end
