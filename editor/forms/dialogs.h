// File dialogs and message boxes; each asks a platform service that the view or a test provides.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "component.h"

namespace forms {

enum class TOpenOption { ofHideReadOnly, ofOverwritePrompt };
enum class TDialogKind { Open, Save };

class TOpenDialog;

// Shows a file dialog; gives the confirmed name, or nothing when the user cancelled.
class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual std::optional<std::string> Execute(TDialogKind kind, const TOpenDialog& dialog) = 0;
};

class TOpenDialog : public TComponent {
 public:
  using TComponent::TComponent;

  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& name) { fileName_ = name; }
  // "description|pattern" pairs, as in "i76 Car Files|*.vcf".
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& filter) { filter_ = filter; }
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& ext) { defaultExt_ = ext; }
  const std::set<TOpenOption>& Options() const { return options_; }
  void SetOptions(std::set<TOpenOption> options) { options_ = std::move(options); }

  // Shows the dialog modally; on confirmation FileName holds the chosen name, even of a missing file.
  bool Execute();

 protected:
  virtual TDialogKind Kind() const { return TDialogKind::Open; }

 private:
  std::string fileName_;
  std::string filter_;
  std::string defaultExt_;
  std::set<TOpenOption> options_;
};

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  TDialogKind Kind() const override { return TDialogKind::Save; }
};

enum class TMsgDlgType { mtError, mtInformation };
enum class TMsgIcon { Stop, Information };

// A modal box with a caption, a text, an icon and one "OK" button.
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual void Show(const std::string& caption, const std::string& text, TMsgIcon icon) = 0;
};

// The standard box of a dialog type: "Error" with the stop icon, "Information" with its own.
void MessageDlg(const std::string& text, TMsgDlgType type);

}  // namespace forms
