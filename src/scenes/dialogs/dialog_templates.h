/*
 * Declares functions that each take a dialog's root object; the generic, info, logout, tournament
 * and merge builders first add the dialog's component to it, then make the widgets that the
 * component's fields refer to.
 */
#pragma once

namespace Quimbel {

class Object;

// The builders of the dialog templates, registered under "<view>Dialog".
void BuildGenericDialog(Object& root);
void BuildKickedDialog(Object& root);
void BuildUnderMaintenanceDialog(Object& root);
void BuildForceUpdateDialog(Object& root);
void BuildConnectionDialog(Object& root);
void BuildPrivacyDialog(Object& root);
void BuildQuitValidationDialog(Object& root);
void BuildSupportDialog(Object& root);
void BuildOopsDialog(Object& root);
void BuildInfoDialog(Object& root);
void BuildLogoutDialog(Object& root);
void BuildTournamentWinDialog(Object& root);
void BuildMergeDialog(Object& root);

}  // namespace Quimbel
