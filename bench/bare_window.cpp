// The start-up and memory floor for FLTK: an empty window of a given size, shown and run.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstdio>

int main(int argc, char** argv) {
  int w = 0, h = 0;
  if (argc != 2 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
    std::fprintf(stderr, "usage: bare_window WIDTHxHEIGHT\n");
    return 2;
  }
  Fl_Window window(w, h, "bare");
  window.end();
  window.show();
  return Fl::run();
}
