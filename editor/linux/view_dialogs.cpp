// File dialogs on FLTK's own chooser. Both run in its save mode, because only that mode accepts
// the name of a file that does not exist, which the open command tests and reports itself.
#include "view_dialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/fl_ask.H>

#include <filesystem>

namespace view {

FileDialogs::FileDialogs() {
  // Otherwise FLTK picks the GTK dialog where GTK happens to be installed.
  Fl::option(Fl::OPTION_FNFC_USES_GTK, false);
}

std::string ChooserFilter(const std::string& filter) {
  std::string out;
  std::size_t start = 0;
  bool description = true;
  while (start <= filter.size()) {
    const std::size_t bar = std::min(filter.find('|', start), filter.size());
    out += filter.substr(start, bar - start);
    if (bar < filter.size()) out += description ? '\t' : '\n';
    description = !description;
    start = bar + 1;
  }
  return out;
}

std::optional<std::string> FileDialogs::Execute(forms::TDialogKind kind, const forms::TOpenDialog& dialog) {
  const bool save = kind == forms::TDialogKind::Save;
  Fl_Native_File_Chooser chooser(Fl_Native_File_Chooser::BROWSE_SAVE_FILE);
  chooser.title(save ? "Save As" : "Open");
  chooser.filter(ChooserFilter(dialog.Filter()).c_str());
  chooser.options(save && dialog.Options().count(forms::TOpenOption::ofOverwritePrompt)
                      ? Fl_Native_File_Chooser::SAVEAS_CONFIRM
                      : Fl_Native_File_Chooser::NO_OPTIONS);
  // Start in the named file's folder with its name filled in; with no name, in the current folder.
  const std::filesystem::path start(dialog.FileName());
  std::error_code error;
  const std::filesystem::path folder = start.has_parent_path() ? start.parent_path() : std::filesystem::current_path(error);
  chooser.directory(folder.string().c_str());
  if (start.has_filename()) chooser.preset_file(start.filename().string().c_str());
  if (save) fl_message_title("Save As");  // the caption of the chooser's overwrite question
  if (chooser.show() != 0) return std::nullopt;
  const char* chosen = chooser.filename();
  if (!chosen || !*chosen) return std::nullopt;
  return std::string(chosen);
}

}  // namespace view
