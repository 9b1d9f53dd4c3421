#pragma once

class BaseSceneEx;

/// Whether the player has not signed in with the game services. Guests can neither pay nor take revenge.
bool isGuest();

/// Asks a guest who wants one of those things to sign in. Yes deletes the guest account and starts over.
void askGuestToSignIn(BaseSceneEx& scene);
/// The same, but the account goes only five seconds after the yes, under the wait popup.
void askGuestToSignInAfterAPause(BaseSceneEx& scene);
/// The same without the second that the game services are given to sign out.
void askGuestToSignInAtOnce(BaseSceneEx& scene);

/// The same from the options. It also forgets the outfit, the first run and the session's sign-in state.
void askToSwitchAccount(BaseSceneEx& scene);
