function plot_print (fig, file, n_elem)
% PLOT_PRINT  Writes the figure into a PNG file at 100 dpi.  A large mesh in a
% gnuplot figure, which prints every polygon as an object of its own, gets
% a warning saying how to print it in seconds.
if n_elem > 20000 && exist ('OCTAVE_VERSION', 'builtin') && strcmp (get (fig, '__graphics_toolkit__'), 'gnuplot')
  warning ('mekolit:plotSlow', ...
           ['mekolit_plot: %d Elemente druckt gnuplot sehr langsam; schneller mit einem ' ...
            'OpenGL-Grafiksystem (qt), ohne Bildschirm: Octave unter xvfb-run starten.'], n_elem);
end
print (fig, '-dpng', '-r100', file);
end
