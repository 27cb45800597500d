function make_matrix_file_corpus (folder)
% MAKE_MATRIX_FILE_CORPUS  Seeds of the model file's fuzz target, written by mekolit_mpi.
%
%   make_matrix_file_corpus (folder) writes into folder the model file that
%   mekolit_mpi writes for each model of every element type (every input,
%   and the scalar form) of gateway_models, the hand-built models, and
%   inputs the module refuses unread (complex, sparse, text, a struct's
%   place), one file each, named after the model.
  here = fileparts (mfilename ('fullpath'));
  addpath (fullfile (here, '..', 'toolbox'));
  addpath (fullfile (here, '..', 'tests', 'octave'));
  models = gateway_models (7);
  keep = cellfun ('isempty', regexp ({models.name}, 'plain$|with vectors$', 'once'));
  models = models(keep);
  xy = [0 0; 1 0; 0 1];
  refused = {{xy, [1 2; 2 3], [1; 1] * 1i, zeros(3, 2), zeros(3, 2)}, ...
             {xy, sparse([1 2; 2 3]), [1; 1], zeros(3, 2), zeros(3, 2)}, ...
             {xy, [1 2; 2 3], 'ab', zeros(3, 2), zeros(3, 2)}, ...
             {xy, [1 2; 2 3], [1; 1], {1}, zeros(3, 2)}};
  for k = 1:numel (refused)
    models(end+1) = struct ('name', sprintf ('refused %d', k), 'args', {refused{k}});
  end
  work = tempname ();
  mkdir (work);
  warning ('off', 'all');
  for k = 1:numel (models)
    try
      mekolit_mpi (1, models(k).args{:}, struct ('workdir', work, 'keep', true, 'solve', false));
    catch
      % the file is written before the run, whatever the run says
    end
    files = glob (fullfile (work, '*_model.bin'));
    if ~isempty (files)
      name = regexprep (lower (models(k).name), '[^a-z0-9]+', '_');
      movefile (files{1}, fullfile (folder, [name '.bin']));
    end
    delete (fullfile (work, '*'));
  end
  rmdir (work);
end
