// Start-up of the car file editor: the real services, the application, the main form and its window.
#include "forms/application.h"
#include "torvekmain.h"
#include "view/posix_files.h"
#include "view/view.h"
#include "view/view_dialogs.h"
#include "view/view_messages.h"

int main() {
  view::FileDialogs dialogs;
  view::MessageBoxes messages;
  view::PosixFileService files;
  forms::TApplication app(forms::Services{&dialogs, &messages, &files});
  app.SetTitle("Torvek");
  app.CreateForm(torvekmain::MainForm);
  view::FormView window(*torvekmain::MainForm);
  return window.ShowAndRun();
}
