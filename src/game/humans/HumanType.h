#pragma once

/// The kinds of human. The values are those of the first rows of the health table.
enum class HumanType { Normal, Armored, Fat, Shooter1, Shooter2, Boss1, Boss2, Boss3, Boss4, BossShooter1, BossShooter2 };

/// The families of `HumanType`. A boss shooter belongs to two.
enum class HumanBaseType { Normal, Shooter, Boss };
