// Start-up of the car file editor: the real services, the application, the main form and its window.
#include "forms/application.h"
#include "torvekmain.h"
#include "linux/posix_files.h"
#include "linux/view.h"
#include "linux/view_dialogs.h"
#include "linux/view_fonts.h"
#include "linux/view_messages.h"

int main() {
  view::UseFormFaces();
  view::FileDialogs dialogs;
  view::MessageBoxes messages;
  view::PosixFileService files;
  forms::TApplication app(forms::Services{&dialogs, &messages, &files});
  app.SetTitle("Torvek");
  app.CreateForm(torvekmain::MainForm);
  view::FormView window(*torvekmain::MainForm);
  return window.ShowAndRun();
}
