/*
 * Creates the notification manager and fills its two lists of reminders, one for every day and one
 * for the special event. A small lambda turns each pair of texts and emojis into the manager's
 * data, and the ids are set once both lists are complete.
 */
#include "content/services/Services.h"
#include "framework/text/Emoji.h"
#include "services/notifications/NotificationManager.h"

namespace content {

void AddNotifications(Scene& scene) {
    // `{0}` in a text marks the place of the first emoji in that text's own list. Title and
    // message have separate lists with one entry each, so both count from 0 and a `{1}` would have
    // no emoji to refer to.
    auto reminder = [](const char* title, Emojis titleEmoji, const char* message, Emojis messageEmoji) {
        return NotificationManager::NotificationData{
            .Title = title, .Message = message, .TitleEmojis = {titleEmoji}, .MessageEmojis = {messageEmoji}};
    };
    using enum Emojis;
    NotificationManager& manager = scene.CreateObject("NotificationManager").Add<NotificationManager>();
    manager.dailyNotifications = {
        reminder("{0} Your alien misses you", Alien, "All those arms and nobody to hug. {0}", Octopus),
        reminder("{0} The saucer is waiting", FlyingSaucer, "A few more capsules and you are off this planet! {0}", Rocket),
        reminder("{0} Time to merge", Sparkles, "Two small arms make one mighty one. {0}", FlexedBiceps),
        reminder("{0} The humans feel safe again", Eyes, "They are strolling about on YOUR road. {0}", PersonRunning),
        reminder("{0} Money on the road", MoneyBag, "It will not pick itself up. Lend it a tentacle! {0}", Octopus),
        reminder("{0} Stretch your legs", Leg, "One quick run? You have plenty of them to stretch. {0}", Alien),
    };
    manager.bonusRminderNotifications = {
        reminder("{0} The red planet calls", RingedPlanet, "The special event is open. Win a new slot! {0}", WrappedGift),
        reminder("{0} Astronauts have landed", Rocket, "Catch them all before they fly home. {0}", Astronaut),
        reminder("{0} New quests are in", Trophy, "A chest is waiting at the end of the special event. {0}", Sparkles),
    };
    // Has to follow both assignments, since it can reach only the entries that are in the lists by
    // now.
    manager.SetIds();
}

}  // namespace content
