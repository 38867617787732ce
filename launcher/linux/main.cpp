// Start-up of kalvr: Form1 is loaded before its window is shown, then the window runs until the form closes.
#include <FL/Fl.H>

#include "form1.h"
#include "linux/fltk_message_boxes.h"
#include "linux/fonts.h"
#include "linux/form1_view.h"
#include "linux/posix_program_start.h"

int main() {
  kalvr::UseLiberationSans();
  kalvr::FltkMessageBoxes messageBoxes;
  kalvr::PosixProgramStart programStart;
  kalvr::Form1 form(messageBoxes, programStart);

  form.Load();
  if (form.Closed()) return 1;  // no maps: the window is never shown

  kalvr::Form1View view(form);
  view.Show();
  Fl::run();
  return 0;
}
