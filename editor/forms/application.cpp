// The application object and the dialogs and message boxes that go through its services.
#include "application.h"

namespace forms {

TApplication* Application = nullptr;

TApplication::TApplication(Services services) : services_(services) { Application = this; }

TApplication::~TApplication() {
  forms_.clear();
  if (Application == this) Application = nullptr;
}

void TApplication::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
}

void TApplication::ShowException(const std::string& message) {
  services_.messages->Show(title_, message + ".", TMsgIcon::Stop);
}

bool TOpenDialog::Execute() {
  auto chosen = Application->Platform().dialogs->Execute(Kind(), *this);
  if (!chosen) return false;
  fileName_ = *chosen;
  return true;
}

void MessageDlg(const std::string& text, TMsgDlgType type) {
  const bool error = type == TMsgDlgType::mtError;
  Application->Platform().messages->Show(error ? "Error" : "Information", text,
                                         error ? TMsgIcon::Stop : TMsgIcon::Information);
}

}  // namespace forms
