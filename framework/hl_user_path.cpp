/*
 * Turns a stored path into display text, cutting the app_path prefix only when something follows
 * it.
 */
#include "framework/hl_user_path.h"

#include "framework/hl_types.h"

std::string path_for_user(const std::string& stored)
{
	std::string shown = stored;
	if (!app_path.empty() && shown.size() > app_path.size() && shown.compare(0, app_path.size(), app_path) == 0)
		shown.erase(0, app_path.size());
	for (char& c : shown)
		if (c == ':' || c == '\\') c = '/';
	return shown;
}
