<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CareerEditor</name>
    <message>
        <source>“声望”数据输入错误！</source>
        <translation>&quot;Renown&quot; is not a valid value.</translation>
    </message>
    <message>
        <source>“晋升”数据输入错误！</source>
        <translation>&quot;Promotions&quot; is not a valid value.</translation>
    </message>
    <message>
        <source>“U艇战斗徽章”数据输入错误！</source>
        <translation>&quot;War Badge&quot; is not a valid value.</translation>
    </message>
    <message>
        <source>“U艇合作勋章”数据输入错误！</source>
        <translation>&quot;Front Clasp&quot; is not a valid value.</translation>
    </message>
    <message>
        <source>“骑士十字勋章”数据输入错误！</source>
        <translation>&quot;Knight&apos;s Cross&quot; is not a valid value.</translation>
    </message>
    <message>
        <source>“德意志金十字勋章”数据输入错误！</source>
        <translation>&quot;German Cross&quot; is not a valid value.</translation>
    </message>
    <message>
        <source>“一级铁十字勋章”数据输入错误！</source>
        <translation>&quot;Iron Cross I&quot; is not a valid value.</translation>
    </message>
    <message>
        <source>“二级铁十字勋章”数据输入错误！</source>
        <translation>&quot;Iron Cross II&quot; is not a valid value.</translation>
    </message>
    <message>
        <source>完成巡逻%1次  任务完成后待在基地中</source>
        <translation>After patrol %1, in base</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法备份存档，修改未保存！</source>
        <translation>The career could not be backed up. Nothing was saved.</translation>
    </message>
    <message>
        <source>你出错啦！</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>请输入0-%1之间的数</source>
        <translation>Please enter a number from 0 to %1.</translation>
    </message>
    <message>
        <source>所有数据未保存！</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>保存时存档被游戏或其他程序修改，修改未保存，已重新读取，请重新输入修改。</source>
        <translation>The game or another program changed the career&apos;s files while they were being saved. Your changes were not saved; the values have been read again: please make your changes again.</translation>
    </message>
    <message>
        <source>未找到“文档”文件夹</source>
        <translation>No documents folder found</translation>
    </message>
    <message>
        <source>存档文件夹：%1</source>
        <translation>Careers folder: %1</translation>
    </message>
    <message>
        <source>未找到任何生涯存档。</source>
        <translation>No career found.</translation>
    </message>
    <message>
        <source>查找的文件夹：%1</source>
        <translation>Looked in: %1</translation>
    </message>
    <message>
        <source>也查找了：%1</source>
        <translation>Also looked in: %1</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CareerRestore</name>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>存档文件夹无法使用：%1<byte value="xd"/>存档未恢复！</source>
        <translation>The career folder cannot be used: %1<byte value="xd"/>The career was not restored.</translation>
    </message>
    <message>
        <source>备份中缺少文件：%1<byte value="xd"/>存档未恢复！</source>
        <translation>A file is missing from the backup: %1<byte value="xd"/>The career was not restored.</translation>
    </message>
    <message>
        <source>备份文件已损坏：%1<byte value="xd"/>存档未恢复！</source>
        <translation>A backup file is damaged: %1<byte value="xd"/>The career was not restored.</translation>
    </message>
    <message>
        <source>无法备份当前存档，存档未恢复！</source>
        <translation>The career as it is could not be backed up first. It was not restored.</translation>
    </message>
    <message>
        <source>文件写入失败：%1<byte value="xd"/>存档未恢复！</source>
        <translation>A file could not be written: %1<byte value="xd"/>The career was not restored.</translation>
    </message>
    <message>
        <source>文件写入失败：%1<byte value="xd"/>无法还原文件：%2<byte value="xd"/>恢复前的存档已备份在：%3</source>
        <translation>A file could not be written: %1<byte value="xd"/>This file could not be put back as it was: %2<byte value="xd"/>The career as it was before is backed up in: %3</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>存档已从备份恢复。</source>
        <translation>The career was restored from the backup.</translation>
    </message>
    <message>
        <source>存档未恢复，请稍后再试。</source>
        <translation>The career was not restored. Please try again in a moment.</translation>
    </message>
    <message>
        <source>备份已无法使用：%1<byte value="xd"/>存档未恢复！</source>
        <translation>The backup can no longer be used: %1<byte value="xd"/>The career was not restored.</translation>
    </message>
    <message>
        <source>恢复时存档被游戏或其他程序修改，存档未恢复，已重新读取。</source>
        <translation>The game or another program changed the career&apos;s files while the backup was being restored. The career was not restored; its files have been read again.</translation>
    </message>
    <message>
        <source>巡逻记录：现在%1条，备份中%2条</source>
        <translation>Patrol records: %1 now, %2 in the backup</translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1 现在%2，备份中%3</source>
        <translation>%1 now %2, in the backup %3</translation>
    </message>
    <message>
        <source>巡逻%1：%2</source>
        <translation>Patrol %1: %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>显示的数值与当前存档相同。</source>
        <translation>The values shown are the same as in the current files.</translation>
    </message>
</context>
<context>
    <name>ChangeRecord</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>设置已写入，但修改记录无法保存（我的修改中不会列出这次的修改）：
%1
%2</source>
        <translation>The setting was written, but the change record could not be saved (My changes will not list this change):
%1
%2</translation>
    </message>
</context>
<context>
    <name>ChangedOnDisk</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>存档已被游戏或其他程序修改，已重新读取，请重新输入修改。</source>
        <translation>The game or another program has changed these values in the file. They have been read again: please make your changes again.</translation>
    </message>
    <message>
        <source>设置文件已被游戏或其他程序修改，已重新读取，请重新输入要修改的数值。</source>
        <translation>The game or another program has changed the settings file. It has been read again: please enter the values to change again.</translation>
    </message>
</context>
<context>
    <name>EditorContext</name>
    <message>
        <source>文件写入失败：</source>
        <translation>The file could not be written: </translation>
    </message>
    <message>
        <source>修改未保存！</source>
        <translation>The change was not saved.</translation>
    </message>
    <message>
        <source>请检查文件是否只读，或以管理员身份运行本程序</source>
        <translation>Please check whether the file is read-only, or run this program as administrator.</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>修改未保存，请稍后再试。</source>
        <translation>Nothing was saved. Please try again in a moment.</translation>
    </message>
    <message>
        <source>无法还原文件：</source>
        <translation>These files could not get their earlier contents back: </translation>
    </message>
    <message>
        <source>如果开启了Windows安全中心的“受控制文件夹的访问”，请允许本程序访问“文档”文件夹</source>
        <translation>If &quot;Controlled folder access&quot; is on in Windows Security, allow this program to change the Documents folder.</translation>
    </message>
    <message>
        <source>文件正被其他程序使用（例如杀毒软件、OneDrive等同步程序或游戏）：</source>
        <translation>The file is in use by another program (such as an antivirus, OneDrive or another sync program, or the game): </translation>
    </message>
    <message>
        <source>请检查文件的权限和所有者（请以运行游戏的同一用户运行本程序）</source>
        <translation>Please check the file&apos;s permissions and owner (run this program as the same user as the game).</translation>
    </message>
</context>
<context>
    <name>EquipmentTables</name>
    <message>
        <source>引擎升级</source>
        <translation>Engine upgrades</translation>
    </message>
    <message>
        <source>电池组</source>
        <translation>Batteries</translation>
    </message>
    <message>
        <source>听音器</source>
        <translation>Hydrophone</translation>
    </message>
    <message>
        <source>声纳</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>雷达</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>雷达预警系统</source>
        <translation>Radar warning</translation>
    </message>
    <message>
        <source>声纳探测</source>
        <translation>Sonar detector</translation>
    </message>
    <message>
        <source>反声纳涂层</source>
        <translation>Anti-sonar coating</translation>
    </message>
    <message>
        <source>反雷达涂层</source>
        <translation>Anti-radar coating</translation>
    </message>
    <message>
        <source>1</source>
        <comment>month</comment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>2</source>
        <comment>month</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>3</source>
        <comment>month</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>4</source>
        <comment>month</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>5</source>
        <comment>month</comment>
        <translation>May</translation>
    </message>
    <message>
        <source>6</source>
        <comment>month</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <source>7</source>
        <comment>month</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <source>8</source>
        <comment>month</comment>
        <translation>Aug</translation>
    </message>
    <message>
        <source>9</source>
        <comment>month</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>10</source>
        <comment>month</comment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>11</source>
        <comment>month</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>12</source>
        <comment>month</comment>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>这次制作的修改器是基于修改Basic.cfg文件，使用前请备份你的Basic.cfg文件。文件所在位置为游戏目录下Data/cfg/文件夹内。</source>
        <translation>The editor changes data/cfg/basic.cfg and the careers. At its first start it copies basic.cfg to basic.baa; &quot;Restore default settings&quot; copies it back.</translation>
    </message>
    <message>
        <source>修改前请关闭游戏。将修改器放入游戏目录．修改后的潜艇，直接在生涯模式中有效。无需再修改存档。</source>
        <translation>Close the game first. Start the editor from the game folder, which holds data/cfg/basic.cfg. Changed boats count in careers at once.</translation>
    </message>
    <message>
        <source>请随时关注我们的网站，如果你有好的意见，你发现问题请给我留言。谢谢！</source>
        <translation>The editor&apos;s guide names every message and what to do. On Windows it is the file brakvell-guide.txt beside brakvell.exe. On Linux, see man 6 brakvell, and the file /usr/share/doc/brakvell/README.md.</translation>
    </message>
    <message>
        <source>潜艇的类型</source>
        <translation>U-boat</translation>
    </message>
    <message>
        <source>修改默认鱼雷</source>
        <translation>Loadout from</translation>
    </message>
    <message>
        <source>前鱼雷管</source>
        <translation>Bow tubes</translation>
    </message>
    <message>
        <source>选择鱼雷管</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>鱼雷类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>仓储鱼雷</source>
        <translation>Reserve torpedoes</translation>
    </message>
    <message>
        <source>选择鱼雷</source>
        <translation>Torpedo</translation>
    </message>
    <message>
        <source>改变数量为</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>额外鱼雷</source>
        <translation>Extra torpedoes</translation>
    </message>
    <message>
        <source>潜艇部件</source>
        <translation>U-boat equipment</translation>
    </message>
    <message>
        <source>选择类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>修改以上装备出现的时间为</source>
        <translation>Available from the year:</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation>Restore default settings</translation>
    </message>
    <message>
        <source>请注意，目前只能修改“任务完成后待在基地中”的档案</source>
        <translation>Note: only saves made in base can be changed.</translation>
    </message>
    <message>
        <source>选择生涯玩家名</source>
        <translation>Career</translation>
    </message>
    <message>
        <source>声望：</source>
        <translation>Renown:</translation>
    </message>
    <message>
        <source>船员晋升次数</source>
        <translation>Promotions</translation>
    </message>
    <message>
        <source>1勋章个数</source>
        <translation>Medals 1</translation>
    </message>
    <message>
        <source>U艇战斗徽章</source>
        <translation>War Badge</translation>
    </message>
    <message>
        <source>U艇合作勋章</source>
        <translation>Front Clasp</translation>
    </message>
    <message>
        <source>骑士十字勋章</source>
        <translation>Knight&apos;s Cross</translation>
    </message>
    <message>
        <source>德意志金十字勋章</source>
        <translation>German Cross</translation>
    </message>
    <message>
        <source>一级铁十字勋章</source>
        <translation>Iron Cross I</translation>
    </message>
    <message>
        <source>二级铁十字勋章</source>
        <translation>Iron Cross II</translation>
    </message>
    <message>
        <source>是否可以学习技能</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>外载武器</source>
        <translation>Deck and AA guns</translation>
    </message>
    <message>
        <source>武器型号</source>
        <translation>Gun</translation>
    </message>
    <message>
        <source>出现在</source>
        <translation>Available from</translation>
    </message>
    <message>
        <source>年</source>
        <translation>year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>month</translation>
    </message>
    <message>
        <source>修改炮弹数量</source>
        <translation>Shell counts</translation>
    </message>
    <message>
        <source>疲劳系统</source>
        <translation>Crew fatigue</translation>
    </message>
    <message>
        <source>取消船员疲劳系统</source>
        <translation>No crew fatigue</translation>
    </message>
    <message>
        <source>选取后船员不会疲劳</source>
        <translation>Crew never tires</translation>
    </message>
    <message>
        <source>鱼雷威力修改</source>
        <translation>Torpedo power</translation>
    </message>
    <message>
        <source>火炮威力修改</source>
        <translation>Gun power</translation>
    </message>
    <message>
        <source>BRAKVELL使用说明</source>
        <translation>BRAKVELL help</translation>
    </message>
    <message>
        <source>BRAKVELL 开发组</source>
        <translation>BRAKVELL team</translation>
    </message>
    <message>
        <source>潜艇</source>
        <translation>Submarine</translation>
    </message>
    <message>
        <source>存档修改</source>
        <translation>Saves</translation>
    </message>
    <message>
        <source>武器</source>
        <translation>Weapons</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>恢复备份…</source>
        <translation>Restore backup…</translation>
    </message>
    <message>
        <source>我的修改…</source>
        <translation>My changes…</translation>
    </message>
</context>
<context>
    <name>GunEditor</name>
    <message>
        <source>输入错误</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>请输入1-20000以内的数字</source>
        <translation>Please enter a number from 1 to 20000.</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>输入错误,请输入1-20000以内的数字</source>
        <translation>Not a number. Please enter a number from 1 to 20000.</translation>
    </message>
</context>
<context>
    <name>LoadoutEditor</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请先选择潜艇</source>
        <translation>Please choose a tube first.</translation>
    </message>
    <message>
        <source>第%1备用鱼雷管</source>
        <translation>Rack %1</translation>
    </message>
    <message>
        <source>第%1鱼雷管</source>
        <translation>Tube %1</translation>
    </message>
    <message>
        <source>第%1备用鱼雷</source>
        <translation>Spare %1</translation>
    </message>
    <message>
        <source>第%1额外鱼雷</source>
        <translation>Extra %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NoGameFolder</name>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>没有找到Basic.cfg文件,请把程序放到游戏目录</source>
        <translation>Basic.cfg was not found. Please start the editor from the game folder, the one that holds data/cfg/basic.cfg.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>选择游戏目录</source>
        <translation>Choose the game folder</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>所选目录中没有找到data/cfg/basic.cfg文件，请选择游戏目录</source>
        <translation>The chosen folder holds no data/cfg/basic.cfg file. Please choose the game folder.</translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>本程序自己的设置文件不是普通文件或过大，未读取，将使用默认设置（语言和上次的游戏目录），所作的选择也不会被记住：
%1</source>
        <translation>This program&apos;s own settings file is not a plain file or is too large, and was not read: the defaults are used (the language and the last game folder), and no choice will be remembered:
%1</translation>
    </message>
    <message>
        <source>本程序自己的设置无法保存，所作的选择在下次启动时不会保留：
%1</source>
        <translation>This program&apos;s own settings cannot be saved; the choice will not be kept at the next start:
%1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>SettingNames</name>
    <message>
        <source>%1 仓储鱼雷 改变数量为</source>
        <translation>%1 reserve torpedoes, count</translation>
    </message>
    <message>
        <source>%1 前鱼雷管%2 鱼雷类型 (时期%3)</source>
        <translation>%1 bow tube %2 type (period %3)</translation>
    </message>
    <message>
        <source>%1 仓储鱼雷%2 鱼雷类型 (时期%3)</source>
        <translation>%1 reserve torpedo %2 type (period %3)</translation>
    </message>
    <message>
        <source>%1 额外鱼雷%2 鱼雷类型 (时期%3)</source>
        <translation>%1 extra torpedo %2 type (period %3)</translation>
    </message>
    <message>
        <source>%1 第%2项 出现的时间</source>
        <translation>%1, item %2, available from</translation>
    </message>
    <message>
        <source>%1 出现在 年</source>
        <translation>%1 available from, year</translation>
    </message>
    <message>
        <source>%1 出现在 月</source>
        <translation>%1 available from, month</translation>
    </message>
    <message>
        <source>%1 修改炮弹数量 %2</source>
        <translation>%1 shell count %2</translation>
    </message>
    <message>
        <source>疲劳系统 取消船员疲劳系统</source>
        <translation>Crew fatigue: No crew fatigue</translation>
    </message>
</context>
<context>
    <name>SettingsBackup</name>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>恢复失败：无法用basic.baa恢复Basic.cfg文件,设置未改变</source>
        <translation>Restore failed: Basic.cfg could not be restored from basic.baa. The settings are unchanged.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>设置与备份basic.baa中的相同，没有需要恢复的。</source>
        <translation>The settings are the same as in the backup basic.baa: there is nothing to restore.</translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation>Restore default settings</translation>
    </message>
    <message>
        <source>恢复默认设置将把以下设置改回备份basic.baa中的值：</source>
        <translation>Restoring the default settings sets these back to their values in the backup basic.baa:</translation>
    </message>
    <message>
        <source>恢复后的值</source>
        <translation>Value after the restore</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>游戏正在运行。对设置的修改将在下次启动游戏时生效；现在修改的存档可能会在游戏存档时被覆盖。</source>
        <translation>The game is running. Changes to the settings take effect the next time the game starts; a career changed now may be overwritten when the game saves it.</translation>
    </message>
    <message>
        <source>游戏目录位于受保护的文件夹中，游戏实际读取的是VirtualStore中的副本。修改器将修改副本：
%1
而不是游戏目录中的文件：
%2</source>
        <translation>The game folder lies in a protected folder, so the game reads the copies Windows keeps in VirtualStore. The editor changes those copies:
%1
not the files in the game folder:
%2</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请稍后再启动本程序。</source>
        <translation>Please start this program again in a moment.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>设置文件basic.cfg在本程序上次修改之后被其他程序替换或更改过（例如安装或卸载了模组，或游戏更新了）。你的修改可以在“我的修改”中重新应用。</source>
        <translation>The settings file basic.cfg was replaced or changed by another program since this editor last changed it (a mod was installed or removed, or the game was updated). Your changes can be applied again in “My changes”.</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>有未保存的修改。是否保存？</source>
        <translation>You have unsaved changes. Save them?</translation>
    </message>
</context>
<context>
    <name>brakvell::DifferencesDialog</name>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>节</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>现在的值</source>
        <translation>Value now</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>brakvell::MyChangesDialog</name>
    <message>
        <source>重新应用</source>
        <translation>Apply again</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>清除记录</source>
        <translation>Clear the record</translation>
    </message>
    <message>
        <source>我的修改</source>
        <translation>My changes</translation>
    </message>
    <message>
        <source>本程序对basic.cfg所作的修改（最新的在前）：</source>
        <translation>The changes this editor made to basic.cfg (newest first):</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>节</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>导入…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation>Restore default settings</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>所有设置都已是记录中的值，没有需要重新应用的修改。</source>
        <translation>Every setting holds its recorded value already: there is nothing to apply again.</translation>
    </message>
    <message>
        <source>已重新应用%1项修改。</source>
        <translation>Changes applied again: %1.</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Export a preset</translation>
    </message>
    <message>
        <source>预设文件 (*.ini *.cfg);;所有文件 (*)</source>
        <translation>Preset files (*.ini *.cfg);;All files (*)</translation>
    </message>
    <message>
        <source>; BRAKVELL预设：游戏data/cfg/basic.cfg中的设置，可在BRAKVELL的“我的修改”中用“导入…”应用</source>
        <translation>; BRAKVELL preset: settings of the game&apos;s data/cfg/basic.cfg, applied with Import… in BRAKVELL&apos;s My changes</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法导出预设：%1
%2</source>
        <translation>The preset could not be exported: %1
%2</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Import a preset</translation>
    </message>
    <message>
        <source>无法导入：%1
这不是设置文件，或者文件过大（最大1 MB）。设置未改变。</source>
        <translation>Cannot import: %1
This is no settings file, or it is too large (at most 1 MB). The settings are unchanged.</translation>
    </message>
    <message>
        <source>预设中的设置与现在的相同，没有需要修改的。设置未改变。</source>
        <translation>The preset&apos;s settings are the ones the game has now: there is nothing to change. The settings are unchanged.</translation>
    </message>
    <message>
        <source>导入将修改以下设置：</source>
        <translation>Importing changes these settings:</translation>
    </message>
    <message>
        <source>预设中的值</source>
        <translation>Value in the preset</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>以下键不属于本程序修改的设置，不会导入：</source>
        <translation>These keys are not among the settings this editor changes, and are left out:</translation>
    </message>
    <message>
        <source>清除记录后，我的修改中将不再列出这些修改，也无法重新应用它们。设置文件不会改变。确定要清除吗？</source>
        <translation>Once the record is cleared, My changes no longer lists these changes and cannot apply them again. The settings file does not change. Clear the record?</translation>
    </message>
</context>
<context>
    <name>brakvell::RestoreBackupDialog</name>
    <message>
        <source>恢复备份</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>选择要恢复的备份：</source>
        <translation>Choose the backup to restore:</translation>
    </message>
    <message>
        <source>%1    共%2条巡逻记录</source>
        <translation>%1    %2 patrol records</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存前</source>
        <translation>Before a save</translation>
    </message>
    <message>
        <source>恢复前</source>
        <translation>Before a restore</translation>
    </message>
    <message>
        <source>最初的存档，始终保留</source>
        <translation>The original, always kept</translation>
    </message>
</context>
<context>
    <name>brakvell::SavedSign</name>
    <message>
        <source>已保存 %1</source>
        <translation>Saved %1</translation>
    </message>
</context>
</TS>
