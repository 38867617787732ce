// The application object: title, main form creation, event dispatch and the default error box.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controls.h"
#include "dialogs.h"
#include "files.h"

namespace forms {

struct Services {
  DialogService* dialogs = nullptr;
  MessageBoxService* messages = nullptr;
  FileService* files = nullptr;
};

class TApplication {
 public:
  // Becomes the process's Application until destroyed.
  explicit TApplication(Services services);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  const Services& Platform() const { return services_; }

  // Makes the form, stores it in ref, then runs its creation handler. The first form is the main form.
  template <class F>
  void CreateForm(F*& ref) {
    auto form = std::make_unique<F>();
    ref = form.get();
    if (!mainForm_) mainForm_ = form.get();
    forms_.push_back(std::move(form));
    Dispatch([&] { ref->DoCreate(); });
  }

  TForm* MainForm() const { return mainForm_; }
  // The message loop ends once the main form has closed.
  bool Terminated() const { return mainForm_ && mainForm_->Closed(); }

  // Runs one event's handler; an error it leaves uncaught is shown by ShowException, and the loop goes on.
  void Dispatch(const std::function<void()>& handler);
  // The default error box: caption = the title, the message followed by ".", stop icon, OK.
  void ShowException(const std::string& message);

 private:
  Services services_;
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
};

// The one application object of the process.
extern TApplication* Application;

}  // namespace forms
